/*
 * Turns styled runs into positioned pieces of text. SplitIntoAtoms cuts the runs into words,
 * emoji, spaces and breaks; Measure sizes each atom, and BreakLines places them greedily on lines.
 * LayAt joins the last two for one font size, so auto-sizing can repeat them over the same atoms.
 * LayOutText then aligns the lines in the box and merges neighbouring words of one style. Atoms,
 * widths and pixel sizes share one index throughout.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/GlyphCache.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A word (or emoji, space or line break) of one run: the unit lines are built from.
struct Atom {
  enum class Kind { Word, Emoji, Space, Break };
  Kind kind = Kind::Word;
  std::string text;
  std::size_t run = 0;
  bool rightToLeft = false;
  // False when the atom continues the word before it (an emoji glued to letters).
  bool breakable = true;
};

// Classifies code points one by one and either appends each to the last atom or starts a new one.
std::vector<Atom> SplitIntoAtoms(GlyphCache& glyphs, std::span<const TextRun> runs) {
  std::vector<Atom> atoms;
  // Carried across runs on purpose: "ab" followed by a run "cd" gives two atoms, the second not
  // breakable, so a style change inside a word opens no place to wrap.
  bool afterGap = true;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    const std::vector<CodePoint> points = DecodeUtf8(text);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const char32_t value = points[i].value;
      const std::string_view bytes(text.data() + points[i].offset, points[i].length);
      if (value == U'\n') {
        atoms.push_back({Atom::Kind::Break, {}, r, false, true});
        afterGap = true;
        continue;
      }
      if (value == U' ' || value == U'\t') {
        // Consecutive spaces and tabs of one run collapse into a single space atom.
        if (atoms.empty() || atoms.back().kind != Atom::Kind::Space || atoms.back().run != r)
          atoms.push_back({Atom::Kind::Space, " ", r, false, true});
        afterGap = true;
        continue;
      }
      // U+FE0F asks for emoji presentation of the character before it, so such a character goes to
      // the emoji font even when the text font has it.
      const bool presentsAsEmoji = i + 1 < points.size() && points[i + 1].value == 0xFE0F;
      const bool emoji = !IsEmojiModifier(value) &&
                         ((presentsAsEmoji && glyphs.EmojiFontHas(value)) ||
                          (!glyphs.TextFontHas(value) && glyphs.EmojiFontHas(value)));
      // An atom has one style, so nothing attaches across runs. An emoji takes modifiers and
      // whatever follows a zero-width joiner (U+200D); a word takes anything that is not an emoji.
      // Reading `points[i - 1]` is in range, because a last atom from this run means an earlier
      // code point of it was handled.
      const bool attaches = !atoms.empty() && !afterGap && atoms.back().run == r &&
                            ((atoms.back().kind == Atom::Kind::Emoji && IsEmojiModifier(value)) ||
                             (atoms.back().kind == Atom::Kind::Emoji && points[i - 1].value == 0x200D) ||
                             (atoms.back().kind == Atom::Kind::Word && !emoji));
      if (attaches) {
        atoms.back().text.append(bytes);
        // One right-to-left character marks the whole word.
        atoms.back().rightToLeft = atoms.back().rightToLeft || IsRightToLeftScript(value);
      } else {
        atoms.push_back({emoji ? Atom::Kind::Emoji : Atom::Kind::Word, std::string(bytes), r,
                         IsRightToLeftScript(value), afterGap});
      }
      afterGap = false;
    }
  }
  return atoms;
}

// `atoms` holds indices into the atom list and `x` the matching offsets from the line's left edge.
// Spaces are not listed; they show only as gaps between offsets.
struct Line {
  std::vector<std::size_t> atoms;
  std::vector<float> x;
  float width = 0.0f;
  float height = 0.0f;
};

// One entry per atom, breaks included, so an atom's index works in both vectors.
struct Measured {
  std::vector<float> width;
  std::vector<int> pixelSize;
};

Measured Measure(GlyphCache& glyphs, const std::vector<Atom>& atoms, std::span<const TextRun> runs, float pixelSize) {
  Measured m;
  for (const Atom& atom : atoms) {
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize * runs[atom.run].sizeFactor)));
    m.pixelSize.push_back(size);
    switch (atom.kind) {
      case Atom::Kind::Word:
      case Atom::Kind::Space:
        m.width.push_back(static_cast<float>(glyphs.TextWidth(atom.text, size, atom.rightToLeft)));
        break;
      case Atom::Kind::Emoji:
        // The advance leaves 0.075 of the size free on each side, which LayOutText adds to x: at
        // size 40 the emoji takes 46 pixels and starts 3 in.
        m.width.push_back(static_cast<float>(size) * 1.15f);
        break;
      case Atom::Kind::Break:
        m.width.push_back(0.0f);
        break;
    }
  }
  return m;
}

std::vector<Line> BreakLines(GlyphCache& glyphs, const std::vector<Atom>& atoms, const Measured& m, float boxWidth,
                             float basePixelSize) {
  std::vector<Line> lines(1);
  // Space is held back until a word follows it, so spaces at the end of a line add no width and
  // those at its start are dropped.
  float pendingSpace = 0.0f;
  std::size_t i = 0;
  while (i < atoms.size()) {
    const Atom& atom = atoms[i];
    // A break opens a line even if nothing follows, so blank lines and a final '\n' still take up
    // height.
    if (atom.kind == Atom::Kind::Break) {
      lines.emplace_back();
      pendingSpace = 0.0f;
      ++i;
      continue;
    }
    if (atom.kind == Atom::Kind::Space) {
      pendingSpace += m.width[i];
      ++i;
      continue;
    }
    // A word and whatever is glued to it move to the next line together.
    std::size_t end = i + 1;
    float wordWidth = m.width[i];
    while (end < atoms.size() && !atoms[end].breakable &&
           (atoms[end].kind == Atom::Kind::Word || atoms[end].kind == Atom::Kind::Emoji)) {
      wordWidth += m.width[end];
      ++end;
    }
    Line* line = &lines.back();
    // With 60 used, a space of 5 and a word of 40, a box of 100 wraps, since 105 exceeds it. A
    // word wider than the box stays whole and overflows; the check for an empty line keeps it from
    // leaving a blank one above.
    if (!line->atoms.empty() && line->width + pendingSpace + wordWidth > boxWidth) {
      lines.emplace_back();
      // Growing the vector may move its elements, so the pointer is taken again.
      line = &lines.back();
      pendingSpace = 0.0f;
    }
    float x = line->width + (line->atoms.empty() ? 0.0f : pendingSpace);
    for (std::size_t k = i; k < end; ++k) {
      line->atoms.push_back(k);
      line->x.push_back(x);
      x += m.width[k];
    }
    line->width = x;
    pendingSpace = 0.0f;
    i = end;
  }
  for (Line& line : lines) {
    // The base size sets the least height, which also serves empty lines; larger atoms raise it,
    // smaller ones do not lower it.
    line.height = static_cast<float>(glyphs.LineHeight(std::max(1, static_cast<int>(std::lround(basePixelSize)))));
    for (std::size_t k : line.atoms) line.height = std::max(line.height, static_cast<float>(glyphs.LineHeight(m.pixelSize[k])));
  }
  return lines;
}

struct Block {
  std::vector<Line> lines;
  Measured measured;
  float width = 0.0f;
  float height = 0.0f;
};

Block LayAt(GlyphCache& glyphs, const std::vector<Atom>& atoms, std::span<const TextRun> runs, float boxWidth,
            float pixelSize) {
  Block block;
  block.measured = Measure(glyphs, atoms, runs, pixelSize);
  block.lines = BreakLines(glyphs, atoms, block.measured, boxWidth, pixelSize);
  for (const Line& line : block.lines) {
    block.width = std::max(block.width, line.width);
    block.height += line.height;
  }
  return block;
}

}  // namespace

LaidOutText LayOutText(GlyphCache& glyphs, std::span<const TextRun> runs, float boxWidth, float boxHeight,
                       const TextStyle& style) {
  LaidOutText result;
  const std::vector<Atom> atoms = SplitIntoAtoms(glyphs, runs);
  float pixelSize = style.pixelSize;
  Block block;
  if (style.autoSize) {
    // The largest whole size that fits, searched between the bounds.
    int low = std::max(1, static_cast<int>(std::floor(style.minPixelSize)));
    int high = std::max(low, static_cast<int>(std::floor(style.maxPixelSize)));
    // Stays in force when no trial fits, so the text then overflows at the smallest size.
    pixelSize = static_cast<float>(low);
    // Bisection, taking it that a size fits whenever a larger one does: bounds 18 and 72 try 45
    // first, then 59 if it fits or 31 if not.
    while (low <= high) {
      const int mid = (low + high) / 2;
      Block trial = LayAt(glyphs, atoms, runs, boxWidth, static_cast<float>(mid));
      // Wrapping does not guarantee the width, because a single long word can still stick out.
      if (trial.width <= boxWidth && trial.height <= boxHeight) {
        pixelSize = static_cast<float>(mid);
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
  }
  block = LayAt(glyphs, atoms, runs, boxWidth, pixelSize);
  result.pixelSize = pixelSize;
  result.width = block.width;
  result.height = block.height;

  const float hx = HorizontalFraction(style.alignment);
  // Negative when the block is taller than the box, in which case the text starts above the box by
  // the alignment's share of the excess.
  float top = (boxHeight - block.height) * VerticalFractionFromTop(style.alignment);
  for (const Line& line : block.lines) {
    const float left = (boxWidth - line.width) * hx;
    for (std::size_t n = 0; n < line.atoms.size(); ++n) {
      const std::size_t k = line.atoms[n];
      const Atom& atom = atoms[k];
      const TextRun& run = runs[atom.run];
      const float width = block.measured.width[k];
      const int size = block.measured.pixelSize[k];
      // Right-to-left lines mirror the word positions; each word keeps its own shaping.
      const float x = style.rightToLeft ? line.width - line.x[n] - width : line.x[n];
      TextPiece piece;
      piece.emoji = atom.kind == Atom::Kind::Emoji;
      piece.rightToLeft = atom.rightToLeft;
      piece.pixelSize = size;
      piece.width = width;
      // White keeps the emoji's own colours; only the run's alpha carries over.
      piece.color = piece.emoji ? Color::white.WithAlpha(RunColor(run, style.color).a) : RunColor(run, style.color);
      const float lineHeight = static_cast<float>(glyphs.LineHeight(size));
      piece.height = piece.emoji ? static_cast<float>(size) : lineHeight;
      piece.x = left + x + (piece.emoji ? static_cast<float>(size) * 0.075f : 0.0f);
      // Bottoms line up, so mixed sizes share a baseline closely enough.
      piece.y = top + line.height - (piece.emoji ? lineHeight * 0.5f + piece.height * 0.5f : lineHeight);
      // Neighbouring words of one style on a left-to-right line become one texture.
      TextPiece* previous = result.pieces.empty() ? nullptr : &result.pieces.back();
      // `n > 0` keeps the merge within one line; the previous piece must also match in size,
      // colour and y.
      if (!style.rightToLeft && !piece.emoji && !piece.rightToLeft && previous && n > 0 && !previous->emoji &&
          !previous->rightToLeft && previous->pixelSize == size && previous->color == piece.color &&
          previous->y == piece.y) {
        // The spaces between words were not kept, so they are counted back from the gap: 18 pixels
        // with a 9-pixel space gives two, and words that touch give none.
        const float gap = piece.x - (previous->x + previous->width);
        const float space = static_cast<float>(glyphs.TextWidth(" ", size));
        const int spaces = std::max(0, static_cast<int>(std::lround(gap / std::max(space, 1.0f))));
        previous->text.append(static_cast<std::size_t>(spaces), ' ');
        previous->text += atom.text;
        // The width follows the laid-out positions instead of a new measurement of the joined
        // string.
        previous->width = piece.x + width - previous->x;
        continue;
      }
      piece.text = atom.text;
      result.pieces.push_back(std::move(piece));
    }
    top += line.height;
  }
  return result;
}

}  // namespace engine

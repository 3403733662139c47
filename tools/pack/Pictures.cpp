/*
 * Makes pictures from names such as "icon/pea@64?ff0000=00ff00": a source, an optional size and
 * optional changes. Get looks the full name up and otherwise has Make find the SVG text, embed the
 * pictures that it links to, read its measures and apply the size and options. Embedding calls Get
 * again one level deeper. Finished pictures and drawn sources are shared between threads under one
 * mutex, which is not held while a picture is made.
 */
#include "pack/Pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace rt::pack {
namespace {

constexpr std::string_view kIconFolder = "icon/";
constexpr std::string_view kDrawnFolder = "drawn/";
constexpr int kDeepestEmbedding = 8;
constexpr int kLargestTexels = 2040;  ///< With its extruded edge it must fit the texture that every GPU offers.

/// An SVG document cut at its root element's tags.
struct Document {
    explicit Document(std::string_view svg) {
        // If "<svg" is missing, the second search starts past the end and fails as well, so one
        // check covers both.
        const size_t open = svg.find("<svg"), openEnd = svg.find('>', open);
        if (openEnd == std::string_view::npos) throw std::runtime_error("not an SVG document");
        rootTag = svg.substr(open, openEnd - open);
        // Evens out whitespace and quotes so that Numbers can search for one form. This changes a
        // copy, character for character, so the offsets below still fit the original text.
        std::ranges::replace_if(
            rootTag, [](char c) { return c == '\n' || c == '\t'; }, ' ');
        std::ranges::replace(rootTag, '\'', '"');
        contentStart = openEnd + 1;
        // The last closing tag, so that nested <svg> elements stay inside the content.
        contentEnd = svg.rfind("</svg>");
        if (contentEnd == std::string_view::npos) throw std::runtime_error("the SVG document has no </svg>");
    }

    /// The `count` numbers of an attribute of the root; none when it is absent.
    std::vector<double> Numbers(std::string_view attribute, size_t count) const {
        // The leading space keeps "width" from matching the end of "stroke-width".
        const std::string lead = fmt::format(" {}=\"", attribute);
        const size_t at = rootTag.find(lead);
        if (at == std::string::npos) return {};
        const size_t start = at + lead.size();
        auto numbers = ParseNumbers(rootTag.substr(start, rootTag.find('"', start) - start));
        if (numbers.size() != count) throw std::runtime_error(fmt::format("{} needs {} numbers", attribute, count));
        return numbers;
    }

    std::string rootTag;
    size_t contentStart = 0;
    size_t contentEnd = 0;
};

void ReadMeasures(Picture& picture) {
    const Document document(picture.svg);
    const auto width = document.Numbers("width", 1), height = document.Numbers("height", 1);
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw std::runtime_error("the <svg> element needs a width and a height");
    }
    picture.width = width[0];
    picture.height = height[0];
    if (const auto pivot = document.Numbers("data-pivot", 2); !pivot.empty()) {
        // Turns a point measured from the top left into fractions measured from the bottom left:
        // "50 100" in a picture of 200 by 100 becomes 0.25 and 0.
        picture.pivot = {pivot[0] / picture.width, 1 - pivot[1] / picture.height};
    }
    if (const auto border = document.Numbers("data-border", 4); !border.empty()) {
        // Swaps the second and fourth numbers, so "1 2 3 4" is kept as 1, 4, 3, 2.
        picture.border = {border[0], border[3], border[2], border[1]};
    }
    if (const auto density = document.Numbers("data-density", 1); !density.empty()) picture.density = density[0];
}

void Resize(Picture& picture, const std::string& size) {
    const auto longerSide = ParseNumbers(size);
    if (longerSide.size() != 1 || longerSide[0] <= 0) throw std::runtime_error("@ must be followed by a size");
    // Icons are sized by their uncropped square, so that at one size a pea is still smaller than a melon.
    const auto square = Document(picture.svg).Numbers("data-square", 1);
    // With a square of 512, an icon cropped to 128 by 256 and asked for at 64 gets the factor
    // 0.125 and measures 16 by 32.
    const double factor = longerSide[0] / (square.empty() ? std::max(picture.width, picture.height) : square[0]);
    const auto scaled = [&](double length) { return std::max(1.0, std::round(length * factor)); };
    picture.width = scaled(picture.width);
    picture.height = scaled(picture.height);
    // The border follows the scale without rounding. The pivot is a fraction and needs no change.
    for (double& side : picture.border) side *= factor;
}

/// Swaps all colours in one pass, so that a new colour is never mistaken for an old one.
void Recolour(std::string& svg, const std::map<std::string, std::string>& colours) {
    if (colours.empty()) return;
    for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        // Old and new colours both have six digits, so positions do not shift. A short form such
        // as #fff is left as it is.
        const std::string digits = ToLower(svg.substr(at + 1, 6));
        if (const auto swap = colours.find(digits); swap != colours.end()) svg.replace(at + 1, 6, swap->second);
    }
}

bool IsColour(std::string_view text) {
    return text.size() == 6 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Colours are collected first and swapped together at the end. A pivot given here is already in
// fractions and replaces the one from the document. Anything else is refused.
void ApplyOptions(Picture& picture, std::string_view options) {
    std::map<std::string, std::string> colours;
    for (const std::string& option : Split(options, '?')) {
        const auto sides = Split(ToLower(option), '=');
        if (sides.size() == 2 && IsColour(sides[0]) && IsColour(sides[1])) {
            colours[sides[0]] = sides[1];
        } else if (sides.size() == 2 && sides[0] == "pivot" && ParseNumbers(sides[1]).size() == 2) {
            std::ranges::copy(ParseNumbers(sides[1]), picture.pivot.begin());
        } else {
            throw std::runtime_error("unknown picture option \"" + option + "\"");
        }
    }
    Recolour(picture.svg, colours);
}

/// The picture as a <symbol>, with its own ids kept apart from those of the drawing that takes it in.
std::string AsSymbol(const Picture& picture, const std::string& id) {
    const Document document(picture.svg);
    std::string content = picture.svg.substr(document.contentStart, document.contentEnd - document.contentStart);
    // Definitions and both kinds of reference get the same prefix, so links inside the symbol
    // still meet their targets, even those to symbols embedded earlier.
    for (const std::string lead : {" id=\"", "url(#", "href=\"#"}) ReplaceAll(content, lead, lead + id + "-");
    auto box = document.Numbers("viewBox", 4);
    // The picture has been through ReadMeasures, so both attributes are there.
    if (box.empty()) box = {0, 0, document.Numbers("width", 1)[0], document.Numbers("height", 1)[0]};
    return fmt::format(R"(<symbol id="{}" viewBox="{}">{}</symbol>)", id, fmt::join(box, " "), content);
}

}  // namespace

// "icon/pea@64" gives "pea"; a path without a slash is kept whole, since npos + 1 is 0.
std::string BareName(const std::string& path) {
    const std::string source = path.substr(0, path.find_first_of("@?"));
    return source.substr(source.rfind('/') + 1);
}

int Picture::TexelsWide() const { return std::max(1, int(std::lround(width * density))); }

int Picture::TexelsHigh() const { return std::max(1, int(std::lround(height * density))); }

std::string Pictures::AddDrawn(const std::string& svg) {
    // The name comes from a hash of the drawing, so adding the same drawing twice gives the same
    // name and one entry.
    const std::string name = std::string(kDrawnFolder) + ShortHash(svg);
    const std::scoped_lock lock(mutex_);
    drawn_.emplace(name, svg);
    return name;
}

const Picture& Pictures::Get(const std::string& name, int depth) {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
    }
    // Made without the lock, because Make takes it again in SourceOf and in nested calls of Get.
    // Two threads may make the same picture, but emplace keeps the first and both get that one.
    // MediaBuilder holds pointers to these entries, so they must stay in place.
    Picture picture = Make(name, depth);
    const std::scoped_lock lock(mutex_);
    return pictures_.emplace(name, std::move(picture)).first->second;
}

Picture Pictures::Make(const std::string& name, int depth) {
    // A picture is stored only once it is finished, so one that embeds itself would be made again
    // and again; the depth is what ends that.
    if (depth > kDeepestEmbedding) throw std::runtime_error("the picture " + name + " embeds itself");
    const size_t question = name.find('?');
    const auto sourceAndSize = Split(name.substr(0, question), '@');
    Picture picture;
    picture.svg = SourceOf(sourceAndSize[0]);
    try {
        // Comes first so that the options also recolour what is embedded. The measures must be
        // read before the size and a pivot option change them, and the limit is checked on the
        // final size.
        EmbedPictures(picture.svg, depth);
        ReadMeasures(picture);
        if (sourceAndSize.size() > 1) Resize(picture, sourceAndSize.back());
        if (question != std::string::npos) ApplyOptions(picture, name.substr(question + 1));
        if (std::max(picture.TexelsWide(), picture.TexelsHigh()) > kLargestTexels) {
            throw std::runtime_error("too large; cut it into pieces or lower its data-density");
        }
    } catch (const std::exception& failure) {
        // An error in an embedded picture passes through here once for each picture around it, so
        // the message shows the chain of names.
        throw std::runtime_error(fmt::format("picture {}: {}", name, failure.what()));
    }
    return picture;
}

std::string Pictures::SourceOf(const std::string& source) {
    if (source.starts_with(kIconFolder)) return icons_.Svg(source.substr(kIconFolder.size()));
    {
        const std::scoped_lock lock(mutex_);
        if (const auto drawn = drawn_.find(source); drawn != drawn_.end()) return drawn->second;
    }
    const fs::path path = artFolder_ / (source + ".svg");
    if (!fs::exists(path)) throw std::runtime_error("missing picture: there is no art/" + source + ".svg");
    return ReadFile(path);
}

void Pictures::EmbedPictures(std::string& svg, int depth) {
    constexpr std::string_view kLead = "href=\"sprite:";
    std::string symbols;
    // Searching again from the same place works because ReplaceAll has rewritten every link to
    // this name, so each name is embedded once.
    for (size_t at = svg.find(kLead); at != std::string::npos; at = svg.find(kLead, at)) {
        const size_t start = at + kLead.size();
        const std::string name = svg.substr(start, svg.find('"', start) - start);
        const std::string id = "embedded" + ShortHash(name);
        symbols += AsSymbol(Get(name, depth + 1), id);
        const std::string link = fmt::format("{}{}\"", kLead, name);
        // Without a closing quote nothing would be replaced, and the loop would find the same link
        // for ever.
        if (svg.compare(at, link.size(), link) != 0) throw std::runtime_error("an href has no closing quote");
        ReplaceAll(svg, link, fmt::format("href=\"#{}\"", id));
    }
    // The replacements have moved the end of the content, so it is looked up afresh.
    svg.insert(Document(svg).contentEnd, symbols);
}

}  // namespace rt::pack

/*
 * Reads an SVG into what the bake needs: box, frame rate, detail, mask and one complete SVG text
 * per drawing. `parse_source` checks the elements and links first, then takes out the mask, then
 * splits the frames. The last two steps alter the parsed tree, and a mask still in place would be
 * printed into the drawings. Unknown elements, broken links and malformed values throw `Fatal`.
 */
#include "bake/source.h"

#include <fmt/core.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "runtime/error.h"

namespace ambrelo::bake {
namespace {

using Node = pugi::xml_node;
using namespace std::string_view_literals;

// A `url(...)` may point only at elements of the second list, and an element in neither list is
// refused.
constexpr auto drawn_elements = "svg g use symbol path rect circle ellipse line polyline polygon"sv;
constexpr auto defining_elements =
    "defs style title desc metadata linearGradient radialGradient stop pattern clipPath mask marker filter feBlend "
    "feColorMatrix feComponentTransfer feComposite feConvolveMatrix feDiffuseLighting feDisplacementMap "
    "feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feMerge feMergeNode feMorphology feOffset "
    "fePointLight feSpecularLighting feSpotLight feTile feTurbulence"sv;
constexpr int frame_limit = 10000;

bool has_word(std::string_view words, std::string_view word) {
    // The spaces round both make it match whole words, so the class "keyframe" does not count as
    // "frame".
    return fmt::format(" {} ", words).find(fmt::format(" {} ", word)) != std::string::npos;
}

std::vector<double> numbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> found;
    for (double number = 0; stream >> number;) found.push_back(number);
    // Reading stops at the end or at the first thing that is no number. "1,2 3" reaches the end
    // and gives three numbers, "1 x" does not and throws; an empty text gives an empty list.
    if (!stream.eof()) throw Fatal(fmt::format("\"{}\" is not a list of numbers", text));
    return found;
}

/// Leaves out the notes that editors keep in their own namespaces.
void collect_elements(Node node, std::vector<Node>& elements) {
    // An element with a colon in its name is left out with all that is inside it, so nothing in
    // there is checked or can be linked to.
    if (node.type() != pugi::node_element || std::string_view(node.name()).find(':') != std::string::npos) return;
    elements.push_back(node);
    for (const Node child : node) collect_elements(child, elements);
}

void check_elements(Node root) {
    std::vector<Node> elements;
    collect_elements(root, elements);

    std::map<std::string_view, Node> by_id;  // of two with one id, the first counts
    for (const Node element : elements) {
        if (!has_word(drawn_elements, element.name()) && !has_word(defining_elements, element.name())) {
            throw Fatal(fmt::format("<{}> is not supported", element.name()));
        }
        if (const auto id = element.attribute("id")) by_id.emplace(id.value(), element);
    }

    const auto target = [&](std::string_view link) {
        // Only links within the file resolve; one without a leading # is refused like an unknown
        // id.
        const auto found = link.starts_with('#') ? by_id.find(link.substr(1)) : by_id.end();
        if (found == by_id.end()) throw Fatal(fmt::format("nothing in the file is called \"{}\"", link));
        return found->second;
    };
    for (const Node element : elements) {
        for (const auto attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            if (has_word("href xlink:href", attribute.name())) target(value);
            for (auto at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 1)) {
                // In "url('#glow')" the search starts at 4, skips the quote and takes #glow from 5
                // up to the closing quote. `min` covers a value that ends right after the bracket.
                const auto start = std::min(value.find_first_not_of("'\" ", at + 4), value.size());
                const auto link = value.substr(start, value.find_first_of("'\" )", start) - start);
                if (const char* kind = target(link).name(); has_word(drawn_elements, kind)) {
                    throw Fatal(fmt::format("url({}) is a <{}>, which nothing can be painted with", link, kind));
                }
            }
        }
    }
}

Box read_box(Node root) {
    const auto view = numbers(root.attribute("viewBox").value());
    if (view.size() != 4 || view[2] <= 0 || view[3] <= 0) throw Fatal("it needs a viewBox");
    // A viewBox of "0 0 640 480" calls for a width of 640 and a height of 480.
    if (!same(root.attribute("width").as_double(), view[2]) || !same(root.attribute("height").as_double(), view[3])) {
        throw Fatal("width and height must be those of the viewBox");
    }
    return Box::at({view[0], view[1]}, {view[2], view[3]});
}

void read_shapes(Node node, std::vector<Polygon>& shapes) {
    const auto number = [&](const char* name) { return node.attribute(name).as_double(); };
    // Coordinates are taken as they stand, so a transform on the mask or on a group inside it
    // would be lost.
    if (node.attribute("transform")) throw Fatal("the mask may not be transformed");
    if (node.name() == "g"sv) {
        for (const Node child : node) read_shapes(child, shapes);
    } else if (node.name() == "rect"sv) {
        shapes.push_back(corners(Box::at({number("x"), number("y")}, {number("width"), number("height")})));
    } else if (node.name() == "polygon"sv) {
        const auto points = numbers(node.attribute("points").value());
        if (points.size() < 6 || points.size() % 2 != 0) throw Fatal("a polygon of the mask is malformed");
        Polygon& polygon = shapes.emplace_back();
        for (std::size_t i = 0; i < points.size(); i += 2) polygon.push_back({points[i], points[i + 1]});
    } else {
        throw Fatal(fmt::format("a mask is made of <rect> and <polygon>, not <{}>", node.name()));
    }
}

/// Also takes the mask out of the document, since it is never drawn.
void take_mask(Node root, Source& source) {
    const std::string_view kind = root.attribute("data-mask").value();
    if (!kind.empty() && !has_word("pixel none", kind)) throw Fatal("data-mask is \"pixel\" or \"none\"");
    if (const Node shapes = root.find_child_by_attribute("id", "mask")) {
        source.mask = Source::Mask::shapes;
        if (kind.empty()) read_shapes(shapes, source.mask_shapes);
        root.remove_child(shapes);
    }
    // The attribute wins over drawn shapes. "none" becomes shapes with an empty list, which the
    // bake takes as no mask.
    if (!kind.empty()) source.mask = kind == "pixel" ? Source::Mask::pixel : Source::Mask::shapes;
}

/// `list` is like "0-180" or "2,39".
void hand_out_frames(const std::string& list, std::size_t drawing, Source& source) {
    std::istringstream ranges(list);
    for (std::string range; std::getline(ranges, range, ',');) {
        // Turns "0-180" into "0 180". A dash in front stays a minus sign, so "-3" is read as
        // negative and refused below.
        if (const auto dash = range.find('-'); dash != std::string::npos && dash > 0) range[dash] = ' ';
        const auto ends = numbers(range);
        if (ends.empty() || ends.size() > 2 || ends[0] < 0 || ends[0] > ends.back() || ends.back() >= frame_limit) {
            throw Fatal(fmt::format("data-frames=\"{}\" is malformed", list));
        }
        const auto last = static_cast<std::size_t>(ends.back());
        // Frames that no range names stay empty: "2,39" alone makes 40 entries, two of them
        // filled. A later drawing replaces an earlier one on the same frame.
        source.frames.resize(std::max(source.frames.size(), last + 1));
        for (auto frame = static_cast<std::size_t>(ends[0]); frame <= last; ++frame) source.frames[frame] = drawing;
    }
}

void read_frames(Node root, Source& source) {
    const auto add_drawing = [&](const std::string& name) {
        std::ostringstream svg;
        root.print(svg, "", pugi::format_raw);
        source.drawings.push_back({name, std::move(svg).str()});
    };

    std::vector<Node> groups;
    for (const Node group : root.children("g")) {
        if (has_word(group.attribute("class").value(), "frame")) groups.push_back(group);
    }
    if (groups.empty()) {
        add_drawing("");
        source.frames = {0};
    }

    // Frames wait their turn inside <defs>, where other frames can still <use> them.
    for (const Node group : groups) root.insert_child_before("defs", group).append_move(group);
    std::set<std::string> names;
    for (const Node group : groups) {
        const std::string name = group.attribute("id").value();
        if (!name.empty() && !names.insert(name).second) throw Fatal(fmt::format("two frames are called \"{}\"", name));
        if (const auto list = group.attribute("data-frames")) {
            // `drawings.size()` is the number that `add_drawing` will give this group further
            // down, so the frames must be handed out first.
            hand_out_frames(list.value(), source.drawings.size(), source);
        } else {
            // Without a list, the drawing takes the frame after the last one so far: after "0-2"
            // that is 3.
            source.frames.emplace_back(source.drawings.size());
        }
        // Each group sits in a defs element of its own. Renamed to g for one print, that wrapper
        // lets its frame be drawn while the others stay hidden; the name must go back before the
        // next group's turn.
        group.parent().set_name("g");
        add_drawing(name);
        group.parent().set_name("defs");
    }
}

}  // namespace

Polygon corners(const Box& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

Source parse_source(const std::string& svg) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        const auto line = 1 + std::ranges::count(svg.substr(0, result.offset), '\n');
        throw Fatal(fmt::format("line {}: {}", line, result.description()));
    }
    // If the root is not an svg element this is a null node: `check_elements` finds nothing in it,
    // and `read_box` throws for want of a viewBox.
    const Node root = document.child("svg");
    check_elements(root);

    Source source{.box = read_box(root), .fps = root.attribute("data-fps").as_double(30)};
    source.detail = root.attribute("data-detail").as_double(1);
    if (source.detail < 0.1 || source.detail > 1) throw Fatal("data-detail must lie between 0.1 and 1");
    take_mask(root, source);
    read_frames(root, source);
    return source;
}

}  // namespace ambrelo::bake

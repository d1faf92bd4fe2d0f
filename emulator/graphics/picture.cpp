#include "emulator/graphics/picture.h"

#include "emulator/engine/session/trace.h"
#include "emulator/engine/symbols/symbol_sets.h"
#include "emulator/graphics/body_reader.h"
#include "emulator/graphics/graphics.h"
#include "emulator/graphics/redraw_work.h"
#include "emulator/graphics/rendering/figure_painting.h"

#include <utility>

namespace {

constexpr std::uint8_t draws_boundary_bit = 0x40;

bool can_bound_area(const Figure& figure)
{
    return std::holds_alternative<LineFigure>(figure) || std::holds_alternative<ArcFigure>(figure) ||
           std::holds_alternative<FilletFigure>(figure);
}

/// Only after `can_bound_area`.
void add_to_boundary(AreaFigure& area, const Figure& figure)
{
    if (const auto* line = std::get_if<LineFigure>(&figure))
        area.outline.insert(area.outline.end(), line->points.begin(), line->points.end());
    else
        area.curve_types.push_back(static_cast<int>(figure.index()));
}

std::size_t pixels_held(const ImageFigure& image)
{
    std::size_t pixels = 0;
    for (const auto& row : image.rows)
        pixels += std::min(image.width, static_cast<int>(row.size()) * 8);
    return pixels;
}

/// What a figure adds to its picture.
struct SizeOf {
    PictureSize operator()(const StringFigure& text) const { return {1, text.characters.size()}; }
    PictureSize operator()(const LineFigure& line) const { return {1, line.points.size()}; }
    PictureSize operator()(const ImageFigure& image) const { return {1, 1, pixels_held(image)}; }
    PictureSize operator()(const ArcFigure& /*arc*/) const { return {1, 1}; }
    PictureSize operator()(const FilletFigure& fillet) const { return {1, fillet.points.size()}; }
    PictureSize operator()(const MarkerFigure& markers) const { return {1, markers.corners.size()}; }
    PictureSize operator()(const AreaFigure& area) const { return {1, area.outline.size() + area.curve_types.size()}; }
};

PictureSize size_of(const Figure& figure)
{
    return std::visit(SizeOf{}, figure);
}

/// Takes away what the field has added, to the picture and to the area that is open.
void drop_field_additions(grcb& graphics)
{
    DisplayList& list = graphics.display_list;
    FieldAdditions& field = list.field;
    for (auto segment = field.segments.rbegin(); segment != field.segments.rend(); ++segment)
        list.segments[*segment].pop_back();
    for (const std::uint32_t identifier : field.new_identifiers)
        list.segment_index.erase(identifier);
    list.segments.resize(field.segments_before);
    list.size = field.size_before;
    if (graphics.area && field.area_items_before) {
        graphics.area->figure.outline.resize(field.area_items_before->first);
        graphics.area->figure.curve_types.resize(field.area_items_before->second);
    }
    else if (graphics.area) {  // Begun in the field.
        graphics.area.reset();
    }
}

/// Whether the picture could grow by so much. If not, the field is refused with all that it has added, and the rest of
/// the record too; the picture stays as it was before the field.
void refuse_field(lu* session)
{
    trace(Trace::GraphicsErrors, "%s: picture too large: 0x%.2x\n", "gr_add_object",
          byte_of(session->grcb.parser.structure_type));
    drop_field_additions(session->grcb);
    gr_begin_field_additions(session);
    stream_error(session, Prog::BadStructuredField);
}

bool has_room_for(lu* session, const PictureSize& growth)
{
    if (!(session->grcb.display_list.size + growth).exceeds(picture_budget))
        return true;
    refuse_field(session);
    return false;
}

/// A picture is counted whole again, when a figure would take it past its budget, only once the figures added since
/// the last count hold an eighth of one of its limits: so counting costs at most a few times what adding them did, and
/// a picture that is refused holds at least seven eighths of a limit, less the figure refused.
bool may_count_again(const DisplayList& list)
{
    constexpr std::size_t part = 8;
    const PictureSize& added = list.added_since_count;
    return added.figures >= picture_budget.figures / part || added.points >= picture_budget.points / part ||
           added.image_pixels >= picture_budget.image_pixels / part || added.work >= picture_budget.work / part;
}

/// How many objects of each segment the field being read has added, at its end.
std::vector<std::size_t> field_objects(const DisplayList& list)
{
    std::vector<std::size_t> added(list.segments.size());
    for (const std::size_t segment : list.field.segments)
        ++added[segment];
    return added;
}

/// Takes out the figures that later ones have covered for good, but those of the field being read, which a refusal
/// takes back from the end of their segments. What they held leaves the picture, and what it held before the field.
void drop_covered_figures(lu* session)
{
    DisplayList& list = session->grcb.display_list;
    const PixelRect area = paintable_area(session);
    const std::vector<std::vector<bool>> covered = covered_figures({nullptr, area.width(), area.height()}, list);
    const std::vector<std::size_t> in_field = field_objects(list);
    for (std::size_t segment = 0; segment < list.segments.size(); ++segment) {
        std::vector<DisplayObject>& objects = list.segments[segment];
        std::size_t kept = 0;
        for (std::size_t place = 0; place < objects.size(); ++place) {
            if (place + in_field[segment] < objects.size() && covered[segment][place]) {
                const PictureSize size = size_of(objects[place].figure);
                list.size = list.size - size;
                list.field.size_before = list.field.size_before - size;
                continue;
            }
            if (kept != place)
                objects[kept] = std::move(objects[place]);
            ++kept;
        }
        objects.resize(kept);
    }
}

/// Puts the figure in the picture, takes out what it and the others have covered, and counts what is left whole,
/// since later images and markers hide earlier ones. If the picture is still too large, the field is refused as
/// `has_room_for` does.
void add_if_within_budget_counted_whole(lu* session, DisplayObject object, const PictureSize& growth)
{
    DisplayList& list = session->grcb.display_list;
    list.size = list.size + growth;
    add_to_segment(list, session->grcb.parser.identifier, std::move(object));
    drop_covered_figures(session);
    list.size.work = picture_work(session, list, picture_budget.work);
    list.added_since_count = {};
    if (!list.size.exceeds(picture_budget))
        return;
    refuse_field(session);
    list.size.work = picture_work(session, list);
}

void add_within_budget(lu* session, const ObjectHead& head, Figure figure)
{
    DisplayList& list = session->grcb.display_list;
    PictureSize growth = size_of(figure);
    growth.work = redraw_work(session, head, figure, paintable_area(session), picture_budget.work);
    DisplayObject object{head, std::move(figure), growth.work};
    if ((list.size + growth).exceeds(picture_budget) && may_count_again(list))
        return add_if_within_budget_counted_whole(session, std::move(object), growth);
    if (!has_room_for(session, growth))
        return;
    list.size = list.size + growth;
    list.added_since_count = list.added_since_count + growth;
    add_to_segment(list, session->grcb.parser.identifier, std::move(object));
}

std::optional<std::uint8_t> choose_pattern(const lu* session)
{
    constexpr const char* routine = "gr_begin_area";
    const std::uint8_t symbol = session->grcb.attributes.pattern_symbol;
    const std::uint8_t set = session->grcb.attributes.pattern_set;
    if (symbol <= pattern_symbol::solid)
        return symbol;
    if (symbol == pattern_symbol::blank)
        return std::nullopt;

    // Programmed symbols don't serve as patterns.
    if (rws_for_lcid(session, set) == no_rws)
        diagnostic("%s: %s: pattern set not loaded: 0x%x\n", program_name, routine, set);
    else
        diagnostic("%s: %s: Unable to create pixmap: 0x%x, set: 0x%x\n", program_name, routine, symbol, set);
    return std::nullopt;
}

}  // namespace

void gr_add_object(lu* session, Figure figure)
{
    grcb& graphics = session->grcb;
    if (graphics.area && can_bound_area(figure)) {
        // An open area may go on through many fields before it is added, and is weighed then.
        if (!has_room_for(session, SizeOf{}(graphics.area->figure) + size_of(figure)))
            return;
        add_to_boundary(graphics.area->figure, figure);
        if (!graphics.area->draws_boundary)
            return;
    }
    add_within_budget(session, graphics.attributes.head, std::move(figure));
}

void gr_begin_field_additions(lu* session)
{
    grcb& graphics = session->grcb;
    DisplayList& list = graphics.display_list;
    list.field = {list.size, list.segments.size(), {}, {}, std::nullopt};
    if (graphics.area)
        list.field.area_items_before = {graphics.area->figure.outline.size(), graphics.area->figure.curve_types.size()};
}

void gr_begin_area(lu* session, std::uint8_t flags)
{
    grcb& graphics = session->grcb;
    if (graphics.area) {
        trace(Trace::GraphicsErrors, "%s: nested areas: 0x%.2x\n", __func__, byte_of(graphics.parser.structure_type));
        graphics.area.reset();
        return gr_refuse_order(session);
    }
    graphics.area = OpenArea{graphics.attributes.head, {choose_pattern(session)}, (flags & draws_boundary_bit) != 0};
}

void gr_end_area(lu* session, Operand operand)
{
    trace(Trace::Graphics, "%s: lu: %x\n", __func__, trace_id(session));
    grcb& graphics = session->grcb;
    std::optional<OpenArea> area = std::exchange(graphics.area, std::nullopt);
    const bool dropped = std::ranges::any_of(operand.rest(), [](std::uint8_t byte) { return byte != 0; });
    if (area && !dropped && !(area->figure.outline.empty() && area->figure.curve_types.empty()))
        add_within_budget(session, area->head, std::move(area->figure));
}

void gr_erase_graphics(lu* session)
{
    if (!is_graphics_model(session->model))
        return;
    trace(Trace::Graphics, "%s: lu %x\n", __func__, trace_id(session));
    grcb& graphics = session->grcb;
    graphics.display_list = {};
    reset_attributes(graphics.attributes, session->dcb);

    // An area stays open, but what it has collected belonged to the picture.
    if (graphics.area)
        graphics.area->figure = {graphics.area->figure.pattern};
}

namespace {

bool is_symbol_string(const DisplayObject& object)
{
    const auto* text = std::get_if<StringFigure>(&object.figure);
    return text && text->char_set != 0;
}

/// Takes the newest strings of symbols out of a picture that they have made too dear, until it is within the budget.
void drop_symbol_strings_beyond_budget(lu* session)
{
    DisplayList& list = session->grcb.display_list;
    for (auto objects = list.segments.rbegin(); objects != list.segments.rend(); ++objects) {
        for (auto object = objects->rbegin(); object != objects->rend() && list.size.work > picture_budget.work;) {
            if (!is_symbol_string(*object)) {
                ++object;
                continue;
            }
            PictureSize size = size_of(object->figure);
            size.work = object->work;
            list.size = list.size - size;
            object = std::make_reverse_iterator(objects->erase(std::next(object).base()));
        }
    }
}

}  // namespace

void gr_symbols_changed(lu* session)
{
    DisplayList& list = session->grcb.display_list;
    const PixelRect area = paintable_area(session);
    for (auto& objects : list.segments) {
        for (DisplayObject& object : objects) {
            if (!is_symbol_string(object))
                continue;
            const std::uint64_t work = redraw_work(session, object.head, object.figure, area);
            list.size.work = list.size.work - object.work + work;
            object.work = work;
        }
    }
    if (list.size.work <= picture_budget.work)
        return;
    trace(Trace::GraphicsErrors, "%s: picture too large\n", __func__);
    drop_symbol_strings_beyond_budget(session);
    stream_error(session, Prog::BadStructuredField);
}

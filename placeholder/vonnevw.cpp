/*
 * The view paints nothing: drawing only checks its document, which it reaches through a downcast
 * that a comparison of runtime classes guards.
 */
#include "placeholder/vonnevw.h"

const framework::RuntimeClass CVonnelView::runtime_class{"CVonnelView", framework::construct<CVonnelView>};
const framework::MessageMap CVonnelView::message_map{&View::message_map, {}};

void CVonnelView::OnDraw(HDC)
{
    GetDocument().AssertValid();
}

CVonnelDoc& CVonnelView::GetDocument() const
{
    require(&document().GetRuntimeClass() == &CVonnelDoc::runtime_class);
    return static_cast<CVonnelDoc&>(document());
}

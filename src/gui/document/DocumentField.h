#pragma once

// A field of the document that a window edits, as its change signal names it. Numbered fields
// come with their number: a section (1..8), an item list's section (7 or 8), a label's or a
// bar's index from 0.
enum class DocumentField {
    ProjectTitle,
    Company,
    OwnerName,
    Review,
    Rating,
    BackColour,
    SectionText,
    SectionName,
    Confidence,
    ItemList,
    GraphTitle,
    VerticalLabel,
    GroupLabel,
    LegendLabel,
    BarHeight,
};

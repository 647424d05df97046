// Prints the layout table of Form1 for the tests that drive the built
// program from outside (end_to_end_test.py): one line a control, its name,
// kind and place in twips, tab-separated, in table order.

#include "layout.h"

#include <cstdio>
#include <string>

int main() {
    using tintbox::layout::ControlKind;
    const auto kindName = [](ControlKind kind) {
        switch (kind) {
        case ControlKind::CaptionLabel:
            return "caption";
        case ControlKind::ScrollBar:
            return "scrollbar";
        case ControlKind::Readout:
            return "readout";
        case ControlKind::SampleBox:
            return "sample";
        }
        return "";
    };
    for (const tintbox::layout::ControlSpec& entry : tintbox::layout::kForm1Controls)
        std::printf("%s\t%s\t%d\t%d\t%d\t%d\n", std::string(entry.name).c_str(),
                    kindName(entry.kind), entry.left, entry.top, entry.width, entry.height);
    return 0;
}

#include "form1.h"

#include "slide_grid.h"

namespace kestrova {

// A cell being edited in the grid goes into its record first; the modify command then stores the record.
void TForm1::btnModifyFormAClick()
{
    cxGrid1->commitEdit();
    Designers->btnModifyFormAClick();
}

void TForm1::btnModifyFormBClick()
{
    cxGrid1->commitEdit();
    Designers->btnModifyFormBClick();
}

} // namespace kestrova

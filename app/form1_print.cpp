#include "form1.h"

#include "slide_grid.h"

namespace kestrova {

// A cell being edited in the grid goes into its record first; the print command then stores the record.
void TForm1::btnPrintClick()
{
    cxGrid1->commitEdit();
    Labels->btnPrintClick();
}

void TForm1::btnPrintBarcodeClick()
{
    cxGrid1->commitEdit();
    Labels->btnPrintBarcodeClick();
}

} // namespace kestrova

/*
 * Holds the table of commands that main dispatches on and that --help prints. Each entry pairs a
 * name, a synopsis and a summary text with the function that runs the command.
 */
#include "commands.h"

#include <array>

namespace kestrova::batch {

std::span<const Command> commands()
{
    // A function-local static is built on the first call and lives for the whole run, so the span
    // returned from it never dangles. std::array deduces the command count from the entries. Their
    // order is the order help lists them in, and the name is what main matches against the first
    // word. Lines within a summary are separated by "\n", with no newline at the end; printHelp
    // splits them and indents each one by two spaces.
    static const std::array table = {
        Command{"ids", "ids --start TEXT --inc N --count N [-o FILE]",
                "Generates a run of slide IDs as the Generate button does and writes the text list\n"
                "(ID, check digits, CR LF per record) to FILE or to standard output. TEXT is read as\n"
                "UTF-8 and kept in code page 874, as the window keeps typed text.",
                runIds},
        Command{"import", "import FILE [--text OUT.TXT] [--xlsx OUT.XLSX]",
                "Reads FILE as the Open button does (a CSV specimen file when its name ends in \".csv\",\n"
                "otherwise a plain ID file) and writes the text list to OUT.TXT and the workbook to\n"
                "OUT.XLSX; with neither named, the text list goes to standard output. When the import\n"
                "fails, its error is printed, the list as far as it was read is still written, and the\n"
                "exit status is 1. Workbook cells show a byte that code page 874 leaves undefined as\n"
                "U+FFFD; the text list keeps the byte.",
                runImport},
        Command{"qr", "qr TEXT [--margin N] [--size N] [--level N] -o FILE.png",
                "Writes the QR code picture that GetQRCodeImageEx puts into a layout as a PNG file: TEXT\n"
                "in code page 874, a quiet zone of N modules (default 4), N pixels per module (default 3)\n"
                "and error correction level N (0 to 3 for L, M, Q, H, above 3 H; default 3; only the\n"
                "low 8 bits count).",
                runQr},
        Command{"functions", "functions",
                "Lists every function layout scripts can call, one per line: name, TAB, category, TAB,\n"
                "signature text.",
                runFunctions},
        Command{"eval", "eval EXPRESSION",
                "Evaluates a script expression (UTF-8) with every registered function and prints its\n"
                "value: a string as its text, an Integer in decimal, a double in the shortest form that\n"
                "reads back as the same double, a Boolean as True or False.",
                runEval},
        Command{"print",
                "print --template FILE (--ids FILE | --csv FILE | --start S --inc N --count N)\n"
                "        --device PDFFile|GraphicFile|TextFile|ReportTextFile|ArchiveFile|Printer [-o OUT]\n"
                "        [--printer NAME] [--copies N] [--resolution DPI]",
                "Loads the list as the window does (an ID file, a CSV specimen file or a run of IDs),\n"
                "loads the layout template FILE and prints every page to the device: a PDF, one image\n"
                "per page (OUT, OUT-2, ... as BMP, PNG, JPEG or TIFF by OUT's extension, at DPI dots\n"
                "per inch, default 300), the text of the pages (code page 874, CR LF), a page archive,\n"
                "or the CUPS printer NAME (default: the layout's printer, \"Default\" being the system's\n"
                "default printer; a name CUPS does not know is an error); the printer with -o OUT\n"
                "writes the PDF it would print to OUT instead. The pages go to the printer as one job\n"
                "when all are made; a job that fails sends nothing and leaves no file. Long jobs show\n"
                "their progress on standard error. Each file written is named on standard output\n"
                "(\"Wrote OUT\"); images of an earlier, longer run are left as they are.",
                runPrint},
    };
    // The array converts to a span over its entries. A new command needs an entry here and its run
    // function declared in the header beside the others.
    return table;
}

} // namespace kestrova::batch

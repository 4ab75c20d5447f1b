#pragma once
#include <QString>

#include "campos/AjustesCampos.h"
#include "mantenimiento/IExportadorListas.h"

class QAbstractItemModel;

// A list (its column headers and every row) copied into a new workbook
// (.xlsx, written with libxlsxwriter) in the private export folder, then
// handed to the desktop's spreadsheet program (IAbridorDocumentos) for the
// user to save, print or edit. Row 1 holds the headers in bold; row n + 1
// the list's row n. The first column keeps its text as it stands; the other
// columns are typed by Clasificar. Every column is as wide as its longest
// text. Rows are not limited to 16 bits: every row of the list is written.
class ExportarListViewExcel : public IExportadorListas {
 public:
  static const QString kNombrePorDefecto;  // "Libro Exportado"
  static const QString kAutor;             // "Quenvar 2"
  static const QString kTextoListaVacia;   // "La lista seleccionada está vacia. No se puede exportar."
  static const QString kTextoSinHojaCalculo;  // "Debe tener instalado Microsoft Excel para poder ..."

  // How a text of the list goes to its cell.
  struct Celda {
    enum class Tipo { Vacia, Texto, Numero };
    Tipo tipo = Tipo::Vacia;
    QString texto;
    double numero = 0;
  };

  // The whole export as the list windows offer it: the empty-list message
  // and nothing else when the list has no rows; otherwise the workbook is
  // written and opened, and any failure is told to the user. Empty titles
  // become "Libro Exportado".
  void ExportarListView(const QAbstractItemModel& Lista, const QString& TituloLibro,
                        const QString& NombreHoja) override;

  // Writes the workbook at `ruta`; false and *error when it cannot (the
  // half-written file is removed).
  static bool EscribirLibro(const QAbstractItemModel& lista, const QString& ruta, const QString& titulo,
                            const QString& hoja, const AjustesCampos& ajustes, QString* error = nullptr);

  // A text of a column after the first: with the thousands separators taken
  // out and the decimal separator made ".", a number of at most 8
  // characters is a number cell; a longer one (codes, document and identity
  // numbers) stays text, leading zeros and all. A day-first date
  // ("dd/mm/yyyy", maybe followed by a time) keeps only its date, as text.
  // Anything else is text as it stands.
  static Celda Clasificar(const QString& texto, const AjustesCampos& ajustes);

  // A sheet name the spreadsheet accepts: no []:*?/\, at most 31
  // characters; "Libro Exportado" when nothing is left.
  static QString NombreHojaValido(const QString& hoja);

  // The separators the export reads numbers with (the regional ones until
  // set).
  static void EstablecerAjustes(const AjustesCampos& ajustes);
  static AjustesCampos Ajustes();

  // Puts this exporter in place of the fallback.
  static void Instalar();
};

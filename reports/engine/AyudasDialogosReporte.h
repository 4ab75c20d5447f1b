#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

class IAplicacion;
class ReporteGrafico;

// What the data builders, the designs and the parameter dialogs share: the
// fixed report questions, the inventory snapshot to start from, the page
// label, the close guard of the dialogs and the fiscal-printer filter.
class AyudasDialogosReporte {
 public:
  // Question 1 (kind of sales), 2 (item order) or 3 (operations): the
  // option chosen (1-3) and its text, or 0 and the question's title. Any
  // other number answers 0 at once and leaves texto alone.
  static qint32 PromptOpcionesVentas(qint32 pregunta, QString& texto);

  // The snapshot of the inventory chosen in the search window, with its
  // date in fecha; empty (fecha untouched) when none was chosen or its date
  // cannot be read.
  static QString SeleccionarInstantaneaInventario(IAplicacion& aplicacion, const QString& inventario,
                                                  QDateTime& fecha);
  // The search the window runs over the snapshots of an inventory that
  // can start a report: those that hold stock.
  static QString ConsultaInstantaneas(IAplicacion& aplicacion, const QString& inventario);
  // Whether the search would offer any snapshot of the inventory; nothing
  // when that could not be read.
  static std::optional<bool> HayInstantaneasInventario(IAplicacion& aplicacion, const QString& inventario);

  // The workstation's clock, not the server's.
  static QDateTime FechaHoraActual();

  // Moves the last word of the first line to the front of the second;
  // false (nothing changed) when the first line has no blank.
  static bool PasarUltimaPalabra(QString& linea1, QString& linea2);

  // How a parameter dialog closes. modoCierre 0 is the user's close box:
  // cancelar takes the window's visibility (a shown dialog stays loaded)
  // and the caller hides it (true). Any other mode while shown warns and
  // cancels (false); while hidden lets it go (false).
  static bool ControlarCierreVentana(bool visible, const QString& caption, bool& cancelar, qint32 modoCierre);

  // "Página 3 de 12".
  static QString TextoPaginaDe(const QString& pagina, const QString& total);
  // The label of a design from its page-number and page-count fields;
  // false when the design lacks one of them.
  static bool EtiquetaPaginaDe(ReporteGrafico& diseno, const QString& etiqueta, const QString& campoPagina,
                               const QString& campoTotal);

  // The fiscal-printer filter of a period: true with the SQL condition (and
  // whether notes go to the end of the book) when the dialog was accepted
  // or was not to be shown; false and an empty condition when cancelled or
  // when the dialog is not available.
  static bool FiltroImpresoraFiscal(const QDate& desde, const QDate& hasta, QString& condicion, bool& notasAlFinal,
                                    bool ofrecerNotas, bool noMostrar);
};

#pragma once
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

#include "typeModoImpresionEtiquetas.h"

class DispositivoPaginasEtiquetas;
class clsEtiquetas;

// Graphic printing of the label engine's queue: the labels laid out in a
// grid of columns and rows on sheets, or row after row on continuous
// paper, on a page device, each drawn by the engine's PintarEtiqueta. The
// grid, margins, sizes, gaps, printer, paper and bin come from the graphic
// page definition.
//
// The barcodes of the whole queue are read before the first page: the page
// loop reads no database and waits on nothing.
class ImpresionGraficaEtiquetas {
 public:
  explicit ImpresionGraficaEtiquetas(clsEtiquetas& motor);

  // Loads the page in use (the default page while none is stored; a
  // message when the stored one cannot be read) and prints.
  bool ImprimirModoGrafico(DispositivoPaginasEtiquetas& dispositivo);
  // Prints with the definition given (hundredths of a millimetre).
  bool ImprimirModoGrafico(DispositivoPaginasEtiquetas& dispositivo, const typeModoImpresionEtiquetas& definicion);
  // The queued labels drawn on the page in use into the engine's preview
  // (a workstation with no printer); false when it was not shown.
  bool VistaPrevia();
  bool VistaPrevia(const typeModoImpresionEtiquetas& definicion);
  // The same for labels queued for native printing: drawn in the general
  // layout, whatever native definition they named.
  bool VistaPreviaGeneral();

  // How the page definition is read; the engine's file by default.
  using Cargador = std::function<bool(typeModoImpresionEtiquetas& definicion)>;
  void EstablecerCargador(Cargador f) { cargador_ = std::move(f); }

  // The six measures from hundredths of a millimetre to twips.
  static typeModoImpresionEtiquetas ConvertirMedidasATwips(const typeModoImpresionEtiquetas& definicion);
  // Millimetres (or centimetres) to twips.
  static double MilimetrosATwips(double longitud, bool enMilimetros = true);
  // The grid's own paper (in twips, measures already converted): the
  // columns and the left margin wide, the rows and the top margin high
  // (continuous paper: one row).
  static QSizeF TamanoPropio(const typeModoImpresionEtiquetas& enTwips);

  // The barcode each queued label prints: the cost layer's own, else the
  // record's, else none.
  QStringList CodigosDeLaCola();

  // Where the user sets the page (the captions on the way there).
  static QString DondeConfigurarPagina();
  // A printer that is not there, and where the page's printer is chosen;
  // an empty name is the system's default printer.
  static QString MensajeSinImpresora(const QString& nombre);
  static QString MensajeSinDefinicion();

 private:
  bool cargar(typeModoImpresionEtiquetas& definicion);
  // The labels on the pages of a device set up for the definition (in
  // twips), with the codes read before.
  bool dibujar(DispositivoPaginasEtiquetas& dispositivo, const typeModoImpresionEtiquetas& t,
               const QStringList& codigos);

  clsEtiquetas& motor_;
  Cargador cargador_;
};

#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

#include "typeEtiquetasAImprimir.h"
#include "typeModoImpresionEtiquetasN.h"

class ISpoolerImpresion;
class clsEtiquetas;
class clsJqdImpresoraTexto;

// Native label printing: the engine's queue becomes the rows of one run of
// the temporary table RptTemporal_Etiquetas, and the text printer fills the
// chosen native definition's printer-language template with those rows
// and sends the result raw, as one document, to the definition's printer.
//
// Every check that can refuse the run (the definition, its template, each
// label's barcode) is made before anything is written; the rows are then
// written in one transaction, so a run that fails leaves none behind, and
// no question is asked while it is open.
class ImpresionNativaEtiquetas {
 public:
  // The number of the message of a label that could not be processed.
  static constexpr int kCadenaErrorEtiqueta = 35629;

  // The text printer writes to `spooler`; without one, to the spooler the
  // program has installed for the text printer at each run (the
  // workstation's CUPS when none is).
  explicit ImpresionNativaEtiquetas(std::shared_ptr<ISpoolerImpresion> spooler = nullptr);
  ~ImpresionNativaEtiquetas();
  ImpresionNativaEtiquetas(const ImpresionNativaEtiquetas&) = delete;
  ImpresionNativaEtiquetas& operator=(const ImpresionNativaEtiquetas&) = delete;

  // Prints the engine's queue with the native definition named by the last
  // record's `Formato`. The queue is left as it is. True when the printer
  // took the document.
  bool ImprimirModoNativo(clsEtiquetas& motor);

  // The folder the user's native templates are taken from: the common
  // data folder's "PlantillasImpresion/Etiquetas" (the data folder of the
  // engine's definition files).
  static QString CarpetaPlantillas();
  // The folder of the native templates the program installs
  // (share/velmora/PlantillasImpresion/Etiquetas beside the program's).
  static QString CarpetaPlantillasInstalacion();
  // The template file of a definition when it lies inside one of the two
  // folders (links followed), else empty with the reason in `motivo`
  // (which names the template by its file, not by this computer's
  // folders).
  static QString ResolverPlantilla(const QString& ruta, QString* motivo = nullptr);

  // The 32 columns of a row, in the order of Valores.
  static const QStringList& Columnas();
  // The copies of one label are written at most this many rows a statement.
  static constexpr int kFilasPorSentencia = 10;

  // The statement that writes `filas` rows, naming the columns.
  static QString SentenciaInsercion(int filas = 1);
  // The values of one copy of a label: `barcode` is the one chosen for it.
  static QVariantList Valores(const typeEtiquetasAImprimir& e, const QString& barcode, const QString& nombreCompania,
                              const QString& nombreComercial, const QDateTime& fecha, const QString& idInstancia,
                              qint32 renglon);

 private:
  static void Avisar(const QString& texto);
  // The text printer of the runs: made once (it keeps the emulations it
  // read) and configured anew by every run.
  clsJqdImpresoraTexto& ImpresoraTexto();

  std::shared_ptr<ISpoolerImpresion> spooler_;
  std::shared_ptr<ISpoolerImpresion> spoolerTexto_;
  std::unique_ptr<clsJqdImpresoraTexto> texto_;
};

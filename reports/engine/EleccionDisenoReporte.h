#pragma once
#include <QString>
#include <QtGlobal>

// Which built-in design a numbered report uses. Most reports have one
// design; a few ask the user for a format, look at the company's country
// or at the invoice column layout. The questions go through the prompt
// service and the option prompt: an unanswered Yes/No question is a No,
// and a choice left without an option gives no design at all (the report
// shows nothing).
class EleccionDisenoReporte {
 public:
  struct Datos {
    qint32 DocColumnasFactura = 0;  // the invoice column layout
    QString CompaniaPais;           // the country code of the report's company scope
    QString Titulo;                 // of the Yes/No questions; empty: the program's name
    // The kind of sale document the run prints (its "TipoEmitido"), -1
    // when it prints none: the delivery note's report also prints the
    // credit note of a return of a note, and its format question names
    // the document really printed.
    qint32 TipoEmitido = -1;
  };

  struct Resultado {
    QString nombre;      // empty: no built-in design for this key (or no answer)
    bool hayPregunta = false;   // a format question was asked
    // Report 38 only: whether the chosen fiscal book is the grouped one
    // (set false before the question, true after answers 3 and 4).
    bool tocaLibroAgrupado = false;
    bool libroAgrupado = false;
  };

  // The built-in design of a key "REPORTES_<n>" (exact, case-sensitive);
  // asks the report's format question when it has one.
  static Resultado Elegir(const QString& claveReporte, const Datos& datos);

  // The design of a key without asking anything: empty for the keys that
  // depend on a question or have no design.
  static QString DisenoFijo(qint32 numero);
  // The report number of a key "REPORTES_<n>" written without leading
  // zeros or signs; -1 for any other text.
  static qint32 NumeroDeClave(const QString& claveReporte);

  static QString DisenoFacturaPorColumnas(qint32 columnas);
  static QString DisenoNotaEntregaPorColumnas(qint32 columnas);
  // "mx" in any case.
  static bool CompaniaEsMexico(const QString& pais);
};

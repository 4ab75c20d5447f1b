#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;
class IServicioReportes;

// A plain-text document of fixed width composed in memory (left, right and
// centred lines, rules, description-and-amount lines) for the slips of the
// text-mode printers, read back as text or printed as a report through the
// shared table rptTemporal_TextoPlano. Created per document, given its width
// first, filled, then read or printed.
class clsTextoPlanoLongitudFija {
 public:
  enum TipoAlineacion : qint32 { alIzquierda = 0, alDerecha = 1, alCentrado = 2 };

  // Amounts are written with the program's default money mask.
  static inline const QString kMascaraMoneda = QStringLiteral("#,##0.00");

  // Width of the amount column (15 on creation).
  void MaximoEspacioNumerico(int v) { maximoEspacioNumerico_ = v; }
  int MaximoEspacioNumerico() const { return maximoEspacioNumerico_; }
  // Line width in characters (40 on creation); negative counts as 0.
  void AnchoMaximo(int v) { anchoMaximo_ = v < 0 ? 0 : v; }
  int AnchoMaximo() const { return anchoMaximo_; }

  void Limpiar();
  // Wraps the text to the width and adds each line.
  void AgregarTexto(const QString& Texto, qint32 Alineacion = alIzquierda, const QString& Relleno = QStringLiteral(" "));
  // One line cut to the width; an empty text adds nothing. Centred lines are
  // filled with the first character of Relleno on both sides.
  void AgregarLineaSimple(const QString& Texto, qint32 Alineacion = alIzquierda,
                          const QString& Relleno = QStringLiteral(" "));
  // A blank line, unless the last line added was one.
  void AgregarLineaEnBlanco();
  // A rule of the first character of Relleno across the width, or only under
  // the amount column.
  void AgregarHR(const QString& Relleno = QStringLiteral("-"), bool SoloColumnaNumerica = false);
  // "Description:" then the amount right-aligned in the amount column.
  void AgregarLineaValor(const QString& Descripcion, const Monto& Valor, qint32 Alineacion = alIzquierda);

  // Every line followed by a single CR.
  QString salida() const;
  const QStringList& Lineas() const { return lineas_; }
  int NumeroLineas() const { return static_cast<int>(lineas_.size()); }

  // Prints the text as report Numero: its lines are stored under a new
  // instance id in one transaction, the report service (the process's
  // unless one is given) runs the report, and the rows are deleted. False,
  // with nothing left in the table, when the report service is not
  // available, the number is out of range, or the rows cannot be stored;
  // otherwise the report's own result. Never call it with a transaction open
  // on db: the report shows its preview.
  bool Reportar(clsDB& db, const QString& Titulo, const QString& Descripcion, qint32 Numero,
                IServicioReportes* servicio = nullptr);

  // The line as stored: trailing blanks removed.
  static QString SinBlancosFinales(const QString& texto);

 private:
  QString alineadoIzquierda(const QString& t) const;
  QString alineadoDerecha(const QString& t) const;

  int anchoMaximo_ = 40;
  int maximoEspacioNumerico_ = 15;
  QStringList lineas_;
  bool ultimaEnBlanco_ = false;
};

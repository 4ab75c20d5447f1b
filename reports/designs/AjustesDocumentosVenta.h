#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

class ReporteGrafico;

// What the printed sales documents adjust while they are laid out: the
// column separators of each document line, the prompt-payment discount, the
// rows under a line's description and the kitchen ticket's total.
class AjustesDocumentosVenta {
 public:
  // The separators of a design's Detail that follow LineaCentro01 down to
  // the foot of each line (LineaCentro01 itself first); empty for a design
  // without them.
  static QStringList SeparadoresDeLinea(const QString& diseno);
  // LineaCentro01 reaches down to the Detail's foot and every other
  // separator as far as it: the component then carries them on down as far
  // as the line grows.
  static void EstirarSeparadores(ReporteGrafico& r, const QString& seccion, const QStringList& lineas);

  // A discount that is there and is zero hides the caption and the amount;
  // no value (NULL) hides nothing, nor does a text that is no number.
  static bool OcultaProntoPago(const QVariant& descuento);
  // Hides lblPrP and fldPRP when the current line's cpoDESCUENTOPRP says so;
  // once hidden they stay hidden for the run.
  static void AjustarProntoPago(ReporteGrafico& r);
  // Shows the exempt line (lblExento, fldExento) only for a sale with an
  // exempt amount (cpoTOTALEXENTO holds it, NULL when there is none).
  static void AjustarExento(ReporteGrafico& r);

  // The controls under a line's description (its size, remark, serials,
  // variants): each shows only when it has a text, so a plain line takes one
  // row.
  static void MostrarSoloConTexto(ReporteGrafico& r, const QStringList& controles);

  // The issuer's block at the top of an invoice's section `seccion`: its
  // name, its tax id and, where its numbering has one (Colombia's), the
  // resolution's legend. A line without a text is not printed, nor is the
  // block where the country's forms carry the issuer (imprimir false); what
  // follows in the section moves up into the room they leave. Once a run.
  static void BloqueEmisor(ReporteGrafico& r, const QString& seccion, bool imprimir);

  // The kitchen ticket's total with two decimals and a point, whatever the
  // workstation writes numbers with ("1234.50"); no value gives an empty
  // text, a text that is no number stays as it is.
  static QString TotalComanda(const QVariant& total);
};

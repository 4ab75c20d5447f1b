// The amount boxes of the document by totals: each typed amount goes to
// the engine, which totals again; a refused amount keeps the focus in its
// box and changes nothing.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

#include "backoffice/CalculoDocumentoPorTotales.h"
#include "companias/ImpuestosPais.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "taxes/clsImpuesto.h"
#include "backoffice/ui/frmDocumentoVenta.h"
#include "RegistroServicios.h"
#include "preguntas/IDialogosVenta.h"

namespace {

// The same mask paints a box and later tells whether it was touched, since the Validar methods
// compare the box's text with dinero(). Painting with another mask would make an untouched box
// look typed in.
const QString kMascara = QStringLiteral("#,##0.00");

QString dinero(const Monto& m) { return FormatoValores::formatear(m, kMascara); }

}  // namespace

// Gives no value for an empty box or unreadable text. The plain pattern is tried first, so
// "1234.5" is read with a decimal point whatever the regional format; "1,234.50" fails it because
// of the comma and goes on to the regional reader, then to Monto::leer without a locale.
std::optional<Monto> frmDocumentoVenta::leerMonto(QLineEdit* caja) const {
  QString t = caja->text().trimmed();
  if (t.isEmpty()) return std::nullopt;
  // The amount as the box shows it (the money mask), or as typed: a plain
  // number with a point, or in the regional format.
  static const QRegularExpression simple(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
  if (simple.match(t).hasMatch()) return Monto::leerInvariante(t);
  if (auto m = Monto::leer(t, QLocale())) return m;
  return Monto::leer(t);
}

void frmDocumentoVenta::MostrarTotales() {
  if (!calculo_) return;
  const TotalesDocumentoPorTotales& t = calculo_->Totales();
  const QLocale local;
  exento_->setText(dinero(t.Exento));
  // What the company's country calls a rate ("Base Imponible Tasa 16%:").
  const QString palabra = ImpuestosPais::PalabraTasa(QString());
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    const QString tasa = t.Alicuota[k].textoPorcentaje(local);
    lblBi_[k]->setText(QStringLiteral("Base Imponible ") + palabra + QLatin1Char(' ') + tasa + QStringLiteral("%:"));
    lblImp_[k]->setText(calculo_->Impuestos().SiglasPredeterminadas() + QLatin1Char(' ') + tasa + QStringLiteral("%:"));
    // The base is shown with its rounding adjustment added: 100.00 with an adjustment of 0.01
    // reads 100.01. ValidarBase must compare against this same sum, or an adjusted base would look
    // edited.
    bi_[k]->setText(dinero(t.BaseImponible[k] + t.RedondeoBase[k]));
    imp_[k]->setText(dinero(t.Impuesto[k]));
    lblRet_[k]->setText(t.Retencion[k].esCero() ? QString() : QStringLiteral("Ret: ") + dinero(t.Retencion[k]));
  }
  total_->setText(dinero(t.Total));
}

// Returns the engine's total without painting anything, and needs calculo_ to exist;
// MostrarTotales is the one that tolerates its absence.
Monto frmDocumentoVenta::RepintarTotal() { return calculo_->Totales().Total; }

// True means the box may be left. A stored document or a read-only box passes at once, then the
// text as painted passes, and only after that is the amount read and sent to the engine.
bool frmDocumentoVenta::ValidarExento() {
  if (!Agregar() || exento_->isReadOnly()) return true;
  if (exento_->text() == dinero(calculo_->Totales().Exento)) return true;
  const std::optional<Monto> m = leerMonto(exento_);
  QString motivo;
  if (!m) motivo = Core::CargarTextoRecurso(10005);
  // The text may differ while the amount does not: "5" typed over "5.00" ends here, without
  // another calculation.
  if (m && m->redondear(2) == calculo_->Totales().Exento.redondear(2)) return true;
  if (!m || !calculo_->EstablecerExento(*m, motivo)) {
    avisar(motivo, vb::Exclamation);
    exento_->setFocus();
    return false;
  }
  MostrarTotales();
  return true;
}

bool frmDocumentoVenta::ValidarBase(int clase) {
  QLineEdit* caja = bi_[static_cast<size_t>(clase)];
  if (!Agregar() || caja->isReadOnly()) return true;
  const TotalesDocumentoPorTotales& t = calculo_->Totales();
  if (caja->text() == dinero(t.BaseImponible[clase] + t.RedondeoBase[clase])) return true;
  const std::optional<Monto> m = leerMonto(caja);
  QString motivo;
  if (!m) motivo = Core::CargarTextoRecurso(10005);
  // Left untouched: nothing is totalled again.
  if (m && *m == (t.BaseImponible[clase] + t.RedondeoBase[clase]).redondear(2)) return true;
  // When the text could not be read, the first condition holds and the engine is not called; the
  // reason shown is then the one loaded above, not the engine's.
  if (!m || !calculo_->EstablecerBase(clase, *m, motivo)) {
    avisar(motivo, vb::Exclamation);
    caja->setFocus();
    return false;
  }
  MostrarTotales();
  return true;
}

// Works as ValidarBase does, but an accepted tax also changes the base, so the user is then
// offered a chance to match its decimals to the printed document.
bool frmDocumentoVenta::ValidarImpuesto(int clase) {
  QLineEdit* caja = imp_[static_cast<size_t>(clase)];
  if (!Agregar() || caja->isReadOnly()) return true;
  if (caja->text() == dinero(calculo_->Totales().Impuesto[clase])) return true;
  const std::optional<Monto> m = leerMonto(caja);
  QString motivo;
  if (!m) motivo = Core::CargarTextoRecurso(10005);
  if (m && *m == calculo_->Totales().Impuesto[clase].redondear(2)) return true;
  if (!m || !calculo_->EstablecerImpuesto(clase, *m, motivo)) {
    avisar(motivo, vb::Exclamation);
    caja->setFocus();
    return false;
  }
  // The base derived from the tax, as the printed document shows it.
  const Monto base = calculo_->Totales().BaseImponible[clase];
  Monto indicado = base;
  // The dialog starts from the derived base and changes it in place. A cancelled dialog skips the
  // adjustment. A refused adjustment is only reported: the tax already set stays, and the box may
  // still be left.
  if (RegistroServicios::obtener<IDialogosVenta>()->PedirMontoVenta(
          QStringLiteral("Favor acomode los decimales de la BASE IMPONIBLE según aparece en el documento fiscal de "
                         "venta"),
          indicado) &&
      !calculo_->AjustarRedondeo(clase, indicado, motivo))
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, QStringLiteral("Redondeo de Base Imponible"));
  MostrarTotales();
  return true;
}

bool frmDocumentoVenta::ValidarTotal() {
  if (!Agregar() || total_->isReadOnly()) return true;
  if (total_->text() == dinero(calculo_->Totales().Total)) return true;
  const std::optional<Monto> m = leerMonto(total_);
  if (m && *m == calculo_->Totales().Total.redondear(2)) return true;
  QString motivo;
  if (!m || !calculo_->EstablecerTotal(*m, motivo)) {
    // The engine fills the reason only when it was called; for unreadable text the message comes
    // from the resources instead.
    avisar(m ? motivo : Core::CargarTextoRecurso(10005), vb::Exclamation);
    total_->setFocus();
    return false;
  }
  return true;
}

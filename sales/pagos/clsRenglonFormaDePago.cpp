/*
 * Holds the payment lines of one document, works out what is missing or over, settles change into
 * cash lines and writes the result as register or bank movements. A line enters through
 * CargarLineaFormaDePago, which builds it in actual_ for Agregar or Editar to store in lineas_;
 * CargarRenglonesVenta instead replaces the list with recorded lines. Balances derive from aPagar_
 * and the lines, so SetAPagar has to come before change is settled. The register writers for sales
 * and account payments settle change themselves; in bank mode PrepararRenglonesBancos runs before
 * the caller's transaction and AgregarRenglonesBancos inside it.
 */
#include "pagos/clsRenglonFormaDePago.h"

#include <QDateTime>
#include <QVariant>

#include <cmath>
#include <stdexcept>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "caja/BloqueoCaja.h"
#include "caja/CacheCaja.h"
#include "caja/CajaVentas.h"
#include "caja/FilaMovimientoCaja.h"
#include "caja/MovimientosCaja.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "pagos/ILectorChequePago.h"
#include "pagos/IMovimientosBancoPago.h"
#include "seguridad/Seguridad.h"
#include "servicios/IVisorCliente.h"

namespace {

constexpr int kMontoSupera = 61001;         // "El monto ingresado supera el monto a pagar"
constexpr int kReviseRenglones = 61002;     // "Favor revise los renglones ingresados."
constexpr int kVueltoSuperaMaximo = 61003;  // "El cambio de ... supera el máximo de ..."
constexpr int kRenglonNoExiste = 61004;     // "El renglón de pago ... no existe."
constexpr int kNoSeRegistro = 61005;        // "No se pudo registrar el pago ...: ..."
constexpr int kNoSeLeyeron = 61006;         // "No se pudieron leer los pagos registrados..."

constexpr int kVisorCambio = 3;
constexpr int kVisorFormaDePago = 4;

const QString kEfectivo = QStringLiteral("EFECTIVO");
const QString kCheque = QStringLiteral("CHQ");
// The leading blank is part of the code: comparisons with it are exact, so a trimmed form would
// not be taken for a transfer.
const QString kTransferencia = QStringLiteral(" _TR");

Monto Absoluto(const Monto& m) { return m < Monto() ? -m : m; }

QString Dinero(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

// The foreign amount of a local one at the rate, to four decimals with ties
// to even, as the currency columns keep it.
Monto EnMonedaExtranjera(const Monto& monto, const Monto& tasa) {
  // A missing quotient becomes an exception, which Editar catches and Agregar lets through with
  // lineas_ unchanged. The caller passes only a rate above zero; 100 at a rate of 36.5 gives
  // 2.7397.
  const std::optional<Monto> q = monto.dividir(tasa);
  if (!q) throw std::overflow_error("Monto fuera de rango");
  return *q;
}

}  // namespace

clsRenglonFormaDePago::clsRenglonFormaDePago() {
  LimpiarTodo();
  // The company currency's own smallest amount, once the currency is loaded.
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  // A minimum of zero is ignored: Listo asks for a remainder strictly under minimo_, so with zero
  // an exact payment would never count as complete.
  if (monedas && Monto() < monedas->Minimo()) minimo_ = monedas->Minimo();
}
clsRenglonFormaDePago::~clsRenglonFormaDePago() = default;
// A copy takes along the pointer to the loaded sale's database and shares the prepared bank
// builders, so it depends on that database living as long as the source does.
clsRenglonFormaDePago::clsRenglonFormaDePago(const clsRenglonFormaDePago&) = default;
clsRenglonFormaDePago& clsRenglonFormaDePago::operator=(const clsRenglonFormaDePago&) = default;
clsRenglonFormaDePago::clsRenglonFormaDePago(clsRenglonFormaDePago&&) noexcept = default;
clsRenglonFormaDePago& clsRenglonFormaDePago::operator=(clsRenglonFormaDePago&&) noexcept = default;

// The sign gives the direction: a negative amount marks a refund, in which EsLineaCambio no longer
// takes a negative line for change.
void clsRenglonFormaDePago::SetAPagar(const Monto& monto) {
  aPagar_ = monto;
  devolucion_ = monto < Monto();
}

// Lines are numbered from 1, and a number outside the list gives null. The pointer goes into
// lineas_, so adding or removing lines can invalidate it.
const LineaFormaDePago* clsRenglonFormaDePago::Linea(qint32 n) const {
  return n >= 1 && n <= Renglones() ? &lineas_[static_cast<size_t>(n - 1)] : nullptr;
}

bool clsRenglonFormaDePago::EsEfectivo(const QString& f) { return f.compare(kEfectivo, Qt::CaseInsensitive) == 0; }

// --- The lines ------------------------------------------------------------

void clsRenglonFormaDePago::LimpiarTodo() {
  SetAPagar(Monto());
  // The loaded sale is forgotten before LimpiarRenglones runs; in the other order its recorded
  // lines would be read back and the reset would not end empty.
  ventaCargada_ = 0;
  dbCargada_ = nullptr;
  LimpiarRenglones();
  actual_ = LineaFormaDePago{};
  procesarSoloEfectivo_ = false;
  montoSoloEfectivo_ = Monto();
  modoTransferencia_ = false;
  modoBanco_ = false;
  motivo_.clear();
}

// With a sale loaded this drops the unsaved lines rather than emptying the list. A failed read is
// not reported to the caller: the list stays empty and motivo_ holds the reason.
void clsRenglonFormaDePago::LimpiarRenglones() {
  lineas_.clear();
  bancosPreparados_.clear();
  // A loaded sale comes back as it is recorded.
  if (ventaCargada_ > 0 && dbCargada_) CargarRenglonesVenta(*dbCargada_, ventaCargada_);
}

// v is also an output: a number read from the cheque is written back to it. The stored line takes
// that number only when v.RequiereNumero is set.
void clsRenglonFormaDePago::Agregar(ValoresLineaFormaDePago& v) {
  if (v.idFormaDePago == kCheque) {
    const auto lector = lector_ ? lector_ : RegistroServicios::obtener<ILectorChequePago>();
    const QString micr = lector->LeerMICRCheque(v.Monto);
    if (!micr.isEmpty()) v.Numero = micr;
  }
  if (!CargarLineaFormaDePago(v, true)) return;
  lineas_.push_back(actual_);
  MostrarEnVisor(kVisorFormaDePago, v.idFormaDePago, v.Monto);
}

// Builds the line apart and assigns actual_ last, so an exception in the currency division leaves
// actual_ as it was. Bank, card, information, number and payment point are copied only when
// required, the destination account regardless. Starting from defaults makes idMovimiento 0, which
// marks the line as new.
bool clsRenglonFormaDePago::CargarLineaFormaDePago(const ValoresLineaFormaDePago& v, bool /*AvisarError*/) {
  LineaFormaDePago l;
  l.idFormaDePago = v.idFormaDePago;
  l.RequiereBanco = v.RequiereBanco;
  l.RequiereTarjeta = v.RequiereTarjeta;
  l.RequiereInfo = v.RequiereInfo;
  l.RequiereNumero = v.RequiereNumero;
  if (v.RequiereBanco) l.idBanco = v.idBanco;
  if (v.RequiereTarjeta) l.idTarjeta = v.idTarjeta;
  if (v.RequiereInfo) l.Info = v.Info;
  if (v.RequiereNumero) l.Numero = v.Numero;
  l.Monto = v.Monto;
  l.RequierePunto = v.RequierePunto;
  l.PermiteVuelto = v.PermiteVuelto;
  l.VueltoMaximo = v.PermiteVuelto ? v.VueltoMaximo : Monto();
  l.idCBDestino = v.idCBDestino;
  if (v.RequierePunto) l.idPuntoVenta = v.idPuntoVenta;
  l.MonedaExtranjera = v.MonedaExtranjera;
  l.MonedaExtranjeraTasaDeCambio = v.MonedaExtranjeraTasaDeCambio;
  // A currency without a positive rate is dropped. Otherwise a typed foreign amount wins, and only
  // without one is it derived: 100 at a rate of 40 gives 2.5.
  if (v.MonedaExtranjera.isEmpty() || !(Monto() < v.MonedaExtranjeraTasaDeCambio)) {
    l.MonedaExtranjera.clear();
    l.MontoMonedaExtranjera = Monto();
  } else if (!v.MontoMonedaExtranjera.esCero()) {
    // What was typed is what is stored: the foreign amount as given, the
    // local one its product at the rate.
    l.MontoMonedaExtranjera = v.MontoMonedaExtranjera;
  } else {
    l.MontoMonedaExtranjera = EnMonedaExtranjera(v.Monto, v.MonedaExtranjeraTasaDeCambio);
  }
  actual_ = l;
  return true;
}

// Replaces the whole line, so the beneficiary, supplier and cash operation set by Complementar,
// and any MontoPagadoVenta, return to their defaults. A recorded line is refused without a message
// even when AvisarError is set.
bool clsRenglonFormaDePago::Editar(qint32 renglon, const ValoresLineaFormaDePago& v, bool AvisarError) {
  try {
    if (renglon < 1 || renglon > Renglones()) throw std::out_of_range("renglon");
    LineaFormaDePago& l = lineas_[static_cast<size_t>(renglon - 1)];
    if (l.idMovimiento > 0) return false;
    if (!CargarLineaFormaDePago(v, AvisarError)) return false;
    l = actual_;
    return true;
  } catch (const std::exception& e) {
    if (AvisarError) {
      const QString texto = dynamic_cast<const std::out_of_range*>(&e)
                                ? Core::CargarTextoRecurso(kRenglonNoExiste).arg(renglon)
                                : QString::fromUtf8(e.what());
      ServicioMensajes::MsgBox(texto, vb::Critical, QStringLiteral("Error"));
    }
    return false;
  }
}

// The upper bound is tested first because the next test indexes lineas_. On an empty list an n
// below 1 answers true; with lines present it removes nothing and answers false. Lines after the
// removed one move down a number.
bool clsRenglonFormaDePago::EliminarItem(qint32 n, bool /*AvisarError*/) {
  if (n > Renglones()) return false;
  if (n >= 1 && lineas_[static_cast<size_t>(n - 1)].idMovimiento > 0) return false;
  if (lineas_.empty()) return true;
  if (n < 1) return false;
  lineas_.erase(lineas_.begin() + (n - 1));
  return true;
}

bool clsRenglonFormaDePago::DevolverLineaFormaDePago(qint32 renglon, QString& idFormaDePago, bool& RequiereBanco,
                                                     bool& RequiereTarjeta, bool& RequiereInfo, bool& RequiereNumero,
                                                     QString& idBanco, QString& idTarjeta, QString& Numero,
                                                     QString& Info, Monto& monto, bool /*AvisarError*/) const {
  const LineaFormaDePago* l = Linea(renglon);
  if (!l) return false;
  idFormaDePago = l->idFormaDePago;
  RequiereBanco = l->RequiereBanco;
  RequiereTarjeta = l->RequiereTarjeta;
  RequiereInfo = l->RequiereInfo;
  RequiereNumero = l->RequiereNumero;
  idBanco = l->idBanco;
  idTarjeta = l->idTarjeta;
  Numero = l->Numero;
  Info = l->Info;
  monto = l->Monto;
  return true;
}

// --- Amounts --------------------------------------------------------------

Monto clsRenglonFormaDePago::TotalImporte() const {
  Monto t;
  for (const LineaFormaDePago& l : lineas_) t += l.Monto;
  return t;
}

// Works on magnitudes so that payments and refunds share one rule: above zero is missing, below
// zero is excess. With 100 due and 120 given it is -20; with -50 due and -30 given it is 20.
Monto clsRenglonFormaDePago::Resta() const { return Absoluto(aPagar_) - Absoluto(TotalImporte()); }

// The signed amount that brings the total to aPagar_ when added to a line: -20 for 100 due and 120
// given, and also -20 for -50 due and -30 given.
Monto clsRenglonFormaDePago::RestaConSigno() const { return aPagar_ < Monto() ? -Resta() : Resta(); }

// A shortfall smaller than minimo_ is taken as paid, so a leftover below the currency's smallest
// amount does not keep the payment open.
bool clsRenglonFormaDePago::Listo() const { return Resta() < minimo_; }

Monto clsRenglonFormaDePago::Vuelto() const {
  const Monto r = Resta();
  return r < Monto() ? -r : Monto();
}

// --- Change ---------------------------------------------------------------

bool clsRenglonFormaDePago::TodoEfectivo() const {
  // An empty list is not all cash, so a caller that gets true may use lineas_.front().
  if (lineas_.empty()) return false;
  for (const LineaFormaDePago& l : lineas_)
    if (l.idFormaDePago != kEfectivo) return false;
  return true;
}

bool clsRenglonFormaDePago::PermiteVuelto() const {
  if (TodoEfectivo()) return true;
  for (const LineaFormaDePago& l : lineas_)
    if (!EsEfectivo(l.idFormaDePago) && l.PermiteVuelto) return true;
  return false;
}

// Gives a position from 0 for indexing lineas_, unlike the line numbers from 1 that Linea takes,
// or -1 when there is no unrecorded cash.
int clsRenglonFormaDePago::PrimerEfectivoNuevo() const {
  for (size_t i = 0; i < lineas_.size(); ++i)
    if (EsEfectivo(lineas_[i].idFormaDePago) && lineas_[i].idMovimiento == 0) return static_cast<int>(i);
  return -1;
}

Monto clsRenglonFormaDePago::EfectivoEntregado() const {
  // Change comes out of the cash handed over in this payment, all of it
  // merged; cash already in the box (a payment on account) gave no change.
  Monto total;
  for (const LineaFormaDePago& l : lineas_)
    if (EsEfectivo(l.idFormaDePago) && l.idMovimiento == 0) total += l.Monto;
  return total;
}

bool clsRenglonFormaDePago::HayRegistrados() const {
  for (const LineaFormaDePago& l : lineas_)
    if (l.idMovimiento != 0) return true;
  return false;
}

// One recorded line stops the merge of new cash too; SaldarVuelto calls UnirEfectivoNuevo directly
// when new cash must be joined beside recorded payments.
void clsRenglonFormaDePago::UnirEfectivo() {
  if (HayRegistrados()) return;
  UnirEfectivoNuevo();
}

void clsRenglonFormaDePago::UnirEfectivoNuevo() {
  const int n = PrimerEfectivoNuevo();
  if (n < 0) return;
  // Walks back from the end so that an erase shifts only positions already visited and n stays
  // valid. Cash 20, card 50 and cash 30 become cash 50 and card 50; the other fields remain those
  // of the first cash line.
  for (size_t i = lineas_.size(); i-- > static_cast<size_t>(n) + 1;)
    if (EsEfectivo(lineas_[i].idFormaDePago) && lineas_[i].idMovimiento == 0) {
      lineas_[static_cast<size_t>(n)].Monto += lineas_[i].Monto;
      lineas_.erase(lineas_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void clsRenglonFormaDePago::Rehusar(const QString& motivo, bool avisar) {
  motivo_ = motivo;
  if (avisar) ServicioMensajes::MsgBox(motivo, vb::Exclamation, Seguridad::NombreProducto());
}

bool clsRenglonFormaDePago::IngresarVuelto() { return SaldarVuelto(true); }

bool clsRenglonFormaDePago::IngresarVueltoSilencioso() { return SaldarVuelto(false); }

// Brings an excess down to aPagar_ by lowering a cash line, added if need be. True does not mean
// the payment is complete, since a missing amount passes too; Listo answers that. A settled list
// has Resta at zero, so a second call gives no second change, and the register writers can call
// this on lines settled earlier.
bool clsRenglonFormaDePago::SaldarVuelto(bool avisar) {
  motivo_.clear();
  const QString supera = Core::CargarTextoRecurso(kMontoSupera) + u'\n' + Core::CargarTextoRecurso(kReviseRenglones);
  const Monto r = Resta();
  // A refund has no change to give: returning more than is due is refused, while returning less is
  // accepted and the lines are left as they are.
  if (aPagar_ < Monto()) {
    if (r < Monto()) {
      Rehusar(supera, avisar);
      return false;
    }
    return true;
  }
  if (!(r < Monto())) {
    UnirEfectivo();
    return true;
  }
  bool ok = true;
  const Monto vuelto = -r;
  // A recorded line (a payment on account already in the box) is never
  // written again: change put on it would be in no row, and the register
  // would count more cash than its drawer holds.
  const bool registrados = HayRegistrados();
  if (TodoEfectivo() && !registrados) {
    // The amount handed over is kept before the change is taken off: with 100 due and 120 in one
    // cash line, MontoPagadoVenta becomes 120 and Monto 100.
    lineas_.front().MontoPagadoVenta = lineas_.front().Monto;
    lineas_.front().Monto += RestaConSigno();
  } else if (PrimerEfectivoNuevo() >= 0 && !(EfectivoEntregado() < vuelto)) {
    // Cash tendered now, beside a card, a cheque or what was paid before:
    // the change comes out of that cash (merged), which then records what
    // the till keeps and, as a payment all in cash does, what was handed
    // in, so the receipt shows the change.
    UnirEfectivoNuevo();
    // With 100 due, 80 by card and 50 in cash, the excess is 30: the cash line keeps 50 as handed
    // over and drops to 20. As the cash covers the change, the line cannot fall below zero here.
    LineaFormaDePago& efectivo = lineas_[static_cast<size_t>(PrimerEfectivoNuevo())];
    efectivo.MontoPagadoVenta = efectivo.Monto;
    efectivo.Monto += RestaConSigno();
  } else if (PermiteVuelto()) {
    // The forms that give change say how much: one without a limit lets
    // any change be given, otherwise the largest limit holds. What was
    // paid before in cash alone is given back in cash, whatever it is.
    bool sinLimite = TodoEfectivo();
    Monto limite;
    QString forma;
    for (const LineaFormaDePago& l : lineas_) {
      if (EsEfectivo(l.idFormaDePago) || !l.PermiteVuelto) continue;
      // Zero means no limit only on lines that permit change; CargarLineaFormaDePago also puts
      // zero on the others, which the test above has skipped.
      if (!(Monto() < l.VueltoMaximo)) sinLimite = true;
      if (limite < l.VueltoMaximo) {
        limite = l.VueltoMaximo;
        forma = l.idFormaDePago;
      }
    }
    if (!sinLimite && limite < vuelto) {
      Rehusar(Core::CargarTextoRecurso(kVueltoSuperaMaximo).arg(Dinero(vuelto), Dinero(limite), forma.trimmed()),
              avisar);
      ok = false;
    } else {
      UnirEfectivoNuevo();
      // With no new cash to carry the change, a zero line is added and then lowered: 120 by a card
      // that gives change, for 100 due, ends with a cash line of -20.
      if (PrimerEfectivoNuevo() < 0) {
        ValoresLineaFormaDePago efectivo = ValoresLineaFormaDePago::Efectivo(Monto());
        Agregar(efectivo);
      }
      // The position is looked up again because Agregar may just have created the line. Cash
      // smaller than the change goes negative: 130 by card and 10 in cash for 100 due leave the
      // cash line at -30.
      lineas_[static_cast<size_t>(PrimerEfectivoNuevo())].Monto += RestaConSigno();
    }
  } else {
    Rehusar(supera, avisar);
    ok = false;
  }
  // Reached after a refusal as well, so the customer display shows the excess even when the result
  // is false.
  MostrarEnVisor(kVisorCambio, QString(), vuelto);
  return ok;
}

// --- Texts ----------------------------------------------------------------

void clsRenglonFormaDePago::Complementar(const std::optional<QString>& idProveedor,
                                         const std::optional<QString>& Beneficiario,
                                         const std::optional<QString>& TipoOperacionCaja,
                                         const QString& InfoAdicional) {
  // An absent optional leaves its field alone, while a present but empty one clears it. Only the
  // lines existing now are filled, so a change line added later by SaldarVuelto lacks these values
  // unless change is settled first.
  for (LineaFormaDePago& l : lineas_) {
    if (idProveedor) l.idProveedor = *idProveedor;
    if (Beneficiario) l.Beneficiario = *Beneficiario;
    if (TipoOperacionCaja) l.idOperacionCaja = *TipoOperacionCaja;
    if (!InfoAdicional.isEmpty()) {
      // The sales writer passes Info on only when this flag is set; without it the text would not
      // reach the row.
      l.RequiereInfo = true;
      l.Info = InfoAdicional;
    }
  }
}

// With three lines, the detail "Pago" becomes "Pago (1 de 3)." on the first and "Pago (3 de 3)."
// on the last, replacing any information they had.
void clsRenglonFormaDePago::EstablecerDetallesGlobal(const QString& Detalle) {
  const qsizetype n = static_cast<qsizetype>(lineas_.size());
  for (qsizetype i = 0; i < n; ++i) {
    LineaFormaDePago& l = lineas_[static_cast<size_t>(i)];
    l.Info = Detalle + QStringLiteral(" (") + QString::number(i + 1) + QStringLiteral(" de ") + QString::number(n) +
             QStringLiteral(").");
    l.RequiereInfo = true;
  }
}

// Codes are cut short, so a cheque numbered 123 starts with "CHQ 123: " before its amount. An
// empty list gives an empty text, without Final.
QString clsRenglonFormaDePago::DetallesTransaccion(const QString& Separador, const QString& Final) const {
  QString texto;
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const LineaFormaDePago& l = lineas_[i];
    texto += l.idFormaDePago.left(3);
    if (l.RequiereBanco) texto += u' ' + l.idBanco.left(5);
    if (l.RequiereTarjeta) texto += u' ' + l.idTarjeta.left(3);
    if (!l.Numero.isEmpty()) texto += u' ' + l.Numero;
    texto += QStringLiteral(": ") + Dinero(l.Monto);
    texto += i + 1 == lineas_.size() ? Final : Separador;
  }
  // One replacement turns four blanks into two, so it repeats until no pair is left. Blanks at the
  // ends of Final and double ones inside Separador are lost as well.
  texto = texto.trimmed();
  while (texto.contains(QStringLiteral("  "))) texto.replace(QStringLiteral("  "), QStringLiteral(" "));
  return texto;
}

bool clsRenglonFormaDePago::HayPlastico() const {
  for (const LineaFormaDePago& l : lineas_)
    if (l.idFormaDePago == QStringLiteral("TCREDITO") || l.idFormaDePago == QStringLiteral("TDEBITO")) return true;
  return false;
}

// --- Painting -------------------------------------------------------------

bool clsRenglonFormaDePago::EsLineaCambio(const LineaFormaDePago& l) const { return l.Monto < Monto() && !devolucion_; }

// Details name one source only: the payment point, else the destination account, else the change
// text. The change colour is decided before the recorded one, so a recorded negative line outside
// a refund shows as change.
CeldasLineaFormaDePago clsRenglonFormaDePago::CeldasLinea(qint32 renglon) const {
  CeldasLineaFormaDePago c;
  const LineaFormaDePago* l = Linea(renglon);
  if (!l) return c;
  c.Medio = l->idFormaDePago;
  if (!l->idPuntoVenta.isEmpty())
    c.Detalles = l->idPuntoVenta;
  else if (!l->idCBDestino.isEmpty())
    c.Detalles = l->idCBDestino;
  else if (EsLineaCambio(*l))
    c.Detalles = QStringLiteral("CAMBIO EN EFECTIVO");
  if (!l->Numero.isEmpty()) c.Detalles = (c.Detalles + QStringLiteral(" #") + l->Numero).trimmed();
  if (!l->MonedaExtranjera.isEmpty()) c.Moneda = l->MonedaExtranjera + u' ' + Dinero(l->MontoMonedaExtranjera);
  c.Monto = Dinero(l->Monto);
  if (EsLineaCambio(*l))
    c.Color = ColorLineaFormaDePago::Cambio;
  else if (l->idMovimiento > 0)
    c.Color = ColorLineaFormaDePago::Registrado;
  return c;
}

// A renglon below 1 rebuilds the grid; otherwise one row is refreshed, after blank rows are added
// if the grid is too short. A number without a line changes nothing.
void clsRenglonFormaDePago::PintarRP(std::vector<CeldasLineaFormaDePago>& grilla, qint32 renglon) const {
  if (renglon < 1) {
    grilla.clear();
    for (qint32 n = 1; n <= Renglones(); ++n) grilla.push_back(CeldasLinea(n));
    return;
  }
  if (!Linea(renglon)) return;
  if (grilla.size() < static_cast<size_t>(renglon)) grilla.resize(static_cast<size_t>(renglon));
  grilla[static_cast<size_t>(renglon - 1)] = CeldasLinea(renglon);
}

// The amount loses its sign here, unlike in CeldasLinea. If two columns name the same sub-item,
// the later assignment wins, in the order card, bank, number, amount.
ItemListaFormaDePago clsRenglonFormaDePago::ItemLinea(qint32 renglon, const ColumnasListaFormaDePago& col) const {
  ItemListaFormaDePago it;
  const LineaFormaDePago* l = Linea(renglon);
  if (!l) return it;
  it.Clave = QStringLiteral("_") + QString::number(renglon);
  it.Texto = l->idFormaDePago;
  it.Registrado = l->idMovimiento > 0;
  if (col.idTarjeta > 0) it.SubItems[col.idTarjeta] = l->idTarjeta;
  if (col.idBanco > 0) it.SubItems[col.idBanco] = l->idBanco;
  if (col.Numero > 0) it.SubItems[col.Numero] = l->Numero;
  if (col.Monto > 0) it.SubItems[col.Monto] = FormatoValores::formatear(Absoluto(l->Monto), MascaraMonto());
  return it;
}

void clsRenglonFormaDePago::PintarLV(std::vector<ItemListaFormaDePago>& lista, const ColumnasListaFormaDePago& col,
                                     bool Borrar, qint32 renglon, int& seleccionado) const {
  seleccionado = -1;
  if (Borrar) {
    lista.clear();
    for (qint32 n = 1; n <= Renglones(); ++n) lista.push_back(ItemLinea(n, col));
    seleccionado = static_cast<int>(lista.size()) - 1;
    return;
  }
  if (renglon < 1) {
    if (lineas_.empty()) return;
    lista.push_back(ItemLinea(Renglones(), col));
    seleccionado = static_cast<int>(lista.size()) - 1;
    return;
  }
  if (!Linea(renglon)) return;
  if (lista.size() < static_cast<size_t>(renglon)) lista.resize(static_cast<size_t>(renglon));
  lista[static_cast<size_t>(renglon - 1)] = ItemLinea(renglon, col);
  seleccionado = renglon - 1;
}

// --- Reading a sale's recorded lines --------------------------------------

bool clsRenglonFormaDePago::CargarRenglonesVenta(clsDB& db, qint32 idVenta) {
  // Having no sale to read counts as success, and the present lines are kept.
  if (idVenta < 1) return true;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idMovimiento, idCaja, idVenta, idFormaDePago, idOperacionCaja, "
                                      "idPuntoVenta, Monto FROM MovimientoCaja WHERE idVenta = ? ORDER BY idMovimiento"),
                       {idVenta}, {.avisarError = false})) {
    motivo_ = Core::CargarTextoRecurso(kNoSeLeyeron) + QStringLiteral(": ") + db.UltimoError().text();
    return false;
  }
  // Nothing is discarded until the query has opened, so a failed read keeps the previous lines.
  // ventaCargada_ stays 0 while rows are read, so an exception midway does not leave a partial
  // list marked as a loaded sale.
  ventaCargada_ = 0;
  lineas_.clear();
  bancosPreparados_.clear();
  for (; !rs.Eof(); rs.MoveNext()) {
    LineaFormaDePago l;
    l.idMovimiento = rs.Entero(QStringLiteral("idMovimiento"));
    l.idCaja = rs.Texto(QStringLiteral("idCaja"));
    l.idVenta = rs.EsNulo(QStringLiteral("idVenta")) ? 0 : rs.Entero(QStringLiteral("idVenta"));
    l.idFormaDePago = rs.Texto(QStringLiteral("idFormaDePago"));
    l.idOperacionCaja = rs.Texto(QStringLiteral("idOperacionCaja"));
    l.idPuntoVenta = rs.Texto(QStringLiteral("idPuntoVenta"));
    l.Monto = rs.MontoCampo(QStringLiteral("Monto"));
    lineas_.push_back(l);
  }
  ventaCargada_ = idVenta;
  // LimpiarRenglones reads through this pointer later, so db has to live until LimpiarTodo or
  // another load replaces it.
  dbCargada_ = &db;
  return true;
}

// --- Recording ------------------------------------------------------------

SesionCaja clsRenglonFormaDePago::Sesion() const { return sesion_ ? *sesion_ : SesionCaja::DeLaAplicacion(); }

void clsRenglonFormaDePago::MostrarEnVisor(int tipo, const QString& texto, const Monto& monto) {
  const auto visor = visor_ ? visor_ : RegistroServicios::obtener<IVisorCliente>();
  visor->EntradaPOS(tipo, texto, monto, Monto(), Monto(1));
}

namespace {

QString SiRequiere(bool requiere, const QString& valor) { return requiere ? valor : QString(); }

bool Escribir(MovimientosCaja& m, clsDB& db, FilaMovimientoCaja& f, QString& motivo) {
  if (m.AgregarFila(f)) return true;
  motivo = Core::CargarTextoRecurso(kNoSeRegistro).arg(f.idFormaDePago.trimmed(), db.UltimoError().text());
  return false;
}

}  // namespace

// A failure can come after earlier lines were written, so on false the caller has to roll back. An
// empty idCaja is filled in with the station's register for the caller.
bool clsRenglonFormaDePago::AgregarRenglonesVenta(clsDB& db, qint32 idVenta, QString& idCaja, bool EsVenta,
                                                  bool EsAbono) {
  motivo_.clear();
  const SesionCaja s = Sesion();
  CacheCaja& cache = cache_ ? *cache_ : CacheCaja::Proceso();
  if (idCaja.isEmpty()) idCaja = CajaVentas(db, s, cache).CajaEstacion(false);
  MovimientosCaja movimientos(db, s, cache);
  // A sale that already has movements succeeds without writing, so a repeated call does not
  // duplicate its payments. A payment on account skips this check, or earlier movements of the
  // same sale would stop it from being recorded.
  if (!EsAbono) {
    const std::optional<bool> hay = movimientos.VentaTieneMovimientos(idVenta);
    if (!hay) {
      motivo_ = Core::CargarTextoRecurso(kNoSeLeyeron) + QStringLiteral(": ") + db.UltimoError().text();
      return false;
    }
    if (*hay) return true;
  }
  // A sale's payments are movements without a kind (the shift report
  // tells them by their sale); other documents bring their own through
  // Complementar.
  const QString operacionPredeterminada;
  if (lineas_.empty()) {
    FilaMovimientoCaja f;
    f.idVenta = EsVenta ? idVenta : 0;
    f.idCaja = idCaja;
    f.idFormaDePago = kEfectivo;
    f.idOperacionCaja = operacionPredeterminada;
    f.Entrada = true;
    return Escribir(movimientos, db, f, motivo_);
  }
  // Change is settled before the first row is written, so a refused excess leaves no movement
  // behind.
  if (!IngresarVueltoSilencioso()) return false;
  for (const LineaFormaDePago& l : lineas_) {
    if (l.idMovimiento >= 1) continue;
    FilaMovimientoCaja f;
    // Change goes out with its sign kept: a line of -20 is written with Entrada false and Monto
    // -20.
    f.Entrada = !(l.Monto < Monto());
    f.idVenta = EsVenta ? idVenta : 0;
    f.idCaja = idCaja;
    f.idFormaDePago = l.idFormaDePago;
    f.idBanco = SiRequiere(l.RequiereBanco, l.idBanco);
    f.idTarjeta = SiRequiere(l.RequiereTarjeta, l.idTarjeta);
    f.InfoAdic = SiRequiere(l.RequiereInfo, l.Info);
    f.Documento = SiRequiere(l.RequiereNumero, l.Numero);
    f.Beneficiario = l.Beneficiario;
    f.idProveedor = l.idProveedor;
    f.idOperacionCaja = l.idOperacionCaja.isEmpty() ? operacionPredeterminada : l.idOperacionCaja;
    f.idPuntoVenta = SiRequiere(l.RequierePunto, l.idPuntoVenta);
    f.CBDestino = l.idCBDestino;
    if (!l.MonedaExtranjera.isEmpty()) {
      f.MonedaExtranjera = l.MonedaExtranjera;
      f.MontoMonedaExtranjera = l.MontoMonedaExtranjera;
    }
    f.Monto = l.Monto;
    // A cash line that the change brought to zero or below carries no tendered amount to its row.
    if (!l.MontoPagadoVenta.esCero() && Monto() < l.Monto) f.MontoPagadoVenta = l.MontoPagadoVenta;
    if (!Escribir(movimientos, db, f, motivo_)) return false;
  }
  return true;
}

bool clsRenglonFormaDePago::AgregarRenglonesPagoCuenta(clsDB& db, qint32 idPagoCuenta, const QDateTime& FechaPago,
                                                       QString& idCaja, bool Entrada, bool EsMovimientoCuenta,
                                                       const QString& Concepto, const QString& BeneficiarioCheque) {
  motivo_.clear();
  // Bank mode leaves the register out: neither the change settlement nor the lock below runs, and
  // Entrada becomes the direction of the bank movement.
  if (modoBanco_)
    return AgregarRenglonesBancos(db, Entrada, idPagoCuenta, Concepto, EsMovimientoCuenta, BeneficiarioCheque);
  const SesionCaja s = Sesion();
  CacheCaja& cache = cache_ ? *cache_ : CacheCaja::Proceso();
  if (idCaja.isEmpty()) idCaja = CajaVentas(db, s, cache).CajaEstacion(false);
  if (lineas_.empty()) return true;
  if (!IngresarVueltoSilencioso()) return false;
  // Change is settled before this because it alters the cash total, and the lock precedes the cash
  // check so that its answer still holds when the rows are written. An empty text from Tomar means
  // success.
  motivo_ = BloqueoCaja(db, s, cache).Tomar(idCaja);
  if (!motivo_.isEmpty()) return false;
  if (!Entrada) {
    // Cash paid out (less the change it brings back) comes from what the
    // drawer holds, read under the register's lock.
    Monto efectivo;
    // Change lines are negative and lower the sum, which makes it the net cash leaving. Signs are
    // turned only later, when the rows are built.
    for (const LineaFormaDePago& l : lineas_)
      if (EsEfectivo(l.idFormaDePago) || l.idFormaDePago.trimmed().compare(CajaVentas::FormaDePagoVuelto(),
                                                                            Qt::CaseInsensitive) == 0)
        efectivo += l.Monto;
    motivo_ = CajaVentas(db, s, cache)
                  .MotivoSalidaEfectivoInsuficiente(
                      idCaja, efectivo, QStringLiteral("Pague con otra forma de pago, o ingrese primero efectivo en "
                                                       "la caja."));
    if (!motivo_.isEmpty()) return false;
  }
  MovimientosCaja movimientos(db, s, cache);
  for (const LineaFormaDePago& l : lineas_) {
    FilaMovimientoCaja f;
    if (EsMovimientoCuenta)
      f.idMovimientoCuenta = idPagoCuenta;
    else
      f.idCuenta = idPagoCuenta;
    f.idCaja = idCaja;
    f.idFormaDePago = l.idFormaDePago;
    f.idBanco = SiRequiere(l.RequiereBanco, l.idBanco);
    f.idTarjeta = SiRequiere(l.RequiereTarjeta, l.idTarjeta);
    // An empty concept is written as an empty text, not as none.
    f.InfoAdic = Concepto;
    f.InfoAdicComoEsta = true;
    f.Documento = SiRequiere(l.RequiereNumero, l.Numero);
    f.Beneficiario = l.Beneficiario;
    f.idProveedor = l.idProveedor;
    f.idPuntoVenta = SiRequiere(l.RequierePunto, l.idPuntoVenta);
    f.CBDestino = l.idCBDestino;
    f.Fecha = FechaPago;
    f.Entrada = Entrada;
    f.idOperacionCaja = Entrada ? QStringLiteral("INGRESOCTA") : QStringLiteral("PAGOCTA");
    // Lines hold a payout as positive and its row as negative: 100 paid is written as -100, and a
    // change line of -20 as 20. Entrada stays false for both, as it follows the payment and not
    // the line.
    f.Monto = Entrada ? l.Monto : -l.Monto;
    if (!Escribir(movimientos, db, f, motivo_)) return false;
  }
  return true;
}

// Forms other than cash, cheque and transfer keep the operation Ninguna. Cash gets an operation
// but no document, concept or destination account.
MovimientoBancoPago clsRenglonFormaDePago::MovimientoBanco(const LineaFormaDePago& l, bool IngresoAlBanco,
                                                           const QString& Concepto,
                                                           const QString& BeneficiarioCheque) const {
  using Op = MovimientoBancoPago::Operacion;
  MovimientoBancoPago m;
  m.cpoBeneficiario = BeneficiarioCheque;
  const bool cheque = l.idFormaDePago == kCheque;
  const bool transferencia = l.idFormaDePago == kTransferencia;
  if (l.idFormaDePago == kEfectivo) m.CodigoOperacion = IngresoAlBanco ? Op::DepositoEfectivo : Op::Retiro;
  if (cheque) m.CodigoOperacion = IngresoAlBanco ? Op::DepositoCheque : Op::Cheque;
  if (transferencia) {
    m.CodigoOperacion = IngresoAlBanco ? Op::DepositoTransferencia : Op::Transferencia;
    m.cpoDiferimiento = 24;
  }
  if (cheque || transferencia) {
    m.cpoDocumento = l.Numero;
    m.InfoAdicional = Concepto;
    m.idCB = l.idCBDestino;
    m.CompletarInformacionEnPrompt = true;
  }
  m.Monto = l.Monto;
  return m;
}

// Movements gather in a local list that is stored only once every line was accepted, so a refusal
// or cancel midway leaves nothing prepared. Outside bank mode it succeeds without asking, so a
// caller need not check the mode.
bool clsRenglonFormaDePago::PrepararRenglonesBancos(bool IngresoAlBanco, const QString& Concepto,
                                                    const QString& BeneficiarioCheque) {
  motivo_.clear();
  bancosPreparados_.clear();
  if (!modoBanco_) return true;
  const auto bancos = bancos_ ? bancos_ : RegistroServicios::obtener<IMovimientosBancoPago>();
  std::vector<MovimientoBancoPago> preparados;
  for (const LineaFormaDePago& l : lineas_) {
    MovimientoBancoPago m = MovimientoBanco(l, IngresoAlBanco, Concepto, BeneficiarioCheque);
    if (!bancos->Preparar(m, motivo_)) return false;
    preparados.push_back(std::move(m));
  }
  bancosPreparados_ = std::move(preparados);
  return true;
}

bool clsRenglonFormaDePago::AgregarRenglonesBancos(clsDB& db, bool IngresoAlBanco,
                                                   qint32 idMovimientoCuentaOPagoCuenta, const QString& Concepto,
                                                   bool EsMovimientoCuenta, const QString& BeneficiarioCheque) {
  motivo_.clear();
  const auto bancos = bancos_ ? bancos_ : RegistroServicios::obtener<IMovimientosBancoPago>();
  // Prepared movements are matched by count and position alone, so the lines must stay as they
  // were since PrepararRenglonesBancos. When the counts differ, each movement is prepared in this
  // loop, where the user may be asked.
  const bool preparados = bancosPreparados_.size() == lineas_.size();
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const LineaFormaDePago& l = lineas_[i];
    // Working on a copy keeps the prepared list available for another run after a rollback.
    MovimientoBancoPago m =
        preparados ? bancosPreparados_[i] : MovimientoBanco(l, IngresoAlBanco, Concepto, BeneficiarioCheque);
    if (l.idFormaDePago == kCheque || l.idFormaDePago == kTransferencia) {
      // The id is set here because PrepararRenglonesBancos does not receive it; cash movements go
      // without it.
      if (EsMovimientoCuenta)
        m.idMovimientoCuenta = idMovimientoCuentaOPagoCuenta;
      else
        m.cpoidPagoCuenta = idMovimientoCuentaOPagoCuenta;
    }
    if (!preparados && !bancos->Preparar(m, motivo_)) return false;
    if (!bancos->Escribir(db, m, motivo_)) return false;
  }
  return true;
}

// The sign of MontoCompra decides the direction: below zero, cash is paid out; from zero up, money
// comes back. Fiscal then chooses between the purchase and the expense kinds. For -75 the drawer
// is checked for 75 and the row holds -75.
bool clsRenglonFormaDePago::AgregarPagoEfectivoCompra(clsDB& db, qint32 idCompra, const Monto& MontoCompra,
                                                      const QString& NumeroDocumento, bool Fiscal, QString& idCaja) {
  motivo_.clear();
  const SesionCaja s = Sesion();
  CacheCaja& cache = cache_ ? *cache_ : CacheCaja::Proceso();
  if (idCaja.isEmpty()) idCaja = CajaVentas(db, s, cache).CajaEstacion(false);
  MovimientosCaja movimientos(db, s, cache);
  FilaMovimientoCaja f;
  f.idCompra = idCompra;
  f.idCaja = idCaja;
  f.idFormaDePago = kEfectivo;
  f.Documento = NumeroDocumento;
  f.Entrada = !(MontoCompra < Monto());
  if (f.Entrada)
    f.idOperacionCaja = Fiscal ? QStringLiteral("DEVOLCOMPRA") : QStringLiteral("DEVOLGASTO");
  else
    f.idOperacionCaja = Fiscal ? QStringLiteral("COMPRA") : QStringLiteral("GASTOS");
  f.Monto = MontoCompra;
  if (!f.Entrada) {
    // The register's lock first: the cash is read as no other station can
    // change it until this transaction ends.
    motivo_ = BloqueoCaja(db, s, cache).Tomar(idCaja);
    if (!motivo_.isEmpty()) return false;
    motivo_ = CajaVentas(db, s, cache).MotivoSalidaEfectivoInsuficiente(idCaja, -MontoCompra, QueHacerSinEfectivo());
    if (!motivo_.isEmpty()) return false;
  }
  return Escribir(movimientos, db, f, motivo_);
}

QString clsRenglonFormaDePago::QueHacerSinEfectivo() {
  return QStringLiteral("Elija \"Registrar a Cuentas por Pagar\" y pague desde allí con otra forma de pago, o "
                        "ingrese primero efectivo en la caja.");
}

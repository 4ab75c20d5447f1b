/*
 * Holds the state of one price choice, from the prepared rows to the answer for the engine.
 * Preparar copies the rows, Seleccionar, Teclear and CambiarIvaIncluido change the selection and
 * the box, and Aceptar or Cerrar ends the choice; Eleccion then reads it back. The flag
 * introducido_ separates a typed amount from one copied from a row, and most decisions depend on
 * it. Storing a typed price goes through GuardarNuevoPrecio, which asks for rights before it opens
 * a transaction and writes the price and its change record together.
 */
#include "precios/SeleccionPrecio.h"

#include <QDate>
#include <QDateTime>

#include <stdexcept>

#include "ServiciosAlicuotas.h"
#include "ServiciosSeguridad.h"
#include "cambios/TraqueoCambios.h"
#include "cambios/UsuarioActual.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/AlmacenPrecios.h"
#include "precios/FilaPrecio.h"
#include "precios/PermisoCambioMonto.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr qint32 kCadenaTitulo = 25017;  // "Elegir Precio"

// A list's typed price goes in as the list's own: without a row, the
// built-in list.
const QString kListaPredeterminada = QStringLiteral("DEF");

void avisar(const QString& texto, int icono = vb::Exclamation) {
  ServicioMensajes::MsgBox(texto, icono, TextosFichas::producto());
}

bool permiso(qint32 numero, bool permitirAutorizacion) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(numero, QString(), QString(), permitirAutorizacion, false);
}

// The second right is asked only when the first is held, and neither call allows an authorization
// by someone else.
bool puedeDefinirPrecios() {
  return permiso(SeleccionPrecio::kPermisoPrecios, false) && permiso(SeleccionPrecio::kPermisoDefinirPrecios, false);
}

Monto absoluto(const Monto& m) { return m.esNegativo() ? -m : m; }

}  // namespace

SeleccionPrecio::SeleccionPrecio(clsDB& db) : db_(db), permisoGuardar_(puedeDefinirPrecios()) {}

void SeleccionPrecio::Preparar(const PreparacionPrecios& preparacion) {
  datos_ = preparacion.datos();
  factor_ = preparacion.factorImpuesto();
  filas_ = preparacion.filas();
  // Reset before Seleccionar, which ignores -1: an item without rows would otherwise keep the
  // index of the one before.
  seleccionada_ = -1;
  sinDescuento_ = false;
  aceptado_ = false;
  sinFila_ = false;
  // A new item never inherits the amount typed for the one before: the box
  // stays empty until a row is selected or something is typed.
  caja_.reset();
  introducido_ = false;
  Seleccionar(preparacion.seleccionada());
}

// The pointer refers into filas_, so it holds only until Preparar replaces the rows. Null means no
// row is selected, and callers test for it.
const PrecioOfrecido* SeleccionPrecio::fila() const {
  return seleccionada_ >= 0 && seleccionada_ < filas_.size() ? &filas_[seleccionada_] : nullptr;
}

void SeleccionPrecio::Seleccionar(int i) {
  if (i < 0 || i >= filas_.size()) return;
  seleccionada_ = i;
  sinFila_ = false;
  // The copy comes from the newly selected row, so the index has to be set first.
  copiarPrecioEnCaja();
  introducido_ = false;
}

void SeleccionPrecio::copiarPrecioEnCaja() {
  if (const PrecioOfrecido* f = fila()) caja_ = ivaIncluido_ ? f->Precio.PrecioConImpuesto : f->Precio.Precio;
}

// Without a selected row the box keeps its amount, and only its meaning changes. With a row at 100
// and a rate of 0.16, the box goes to 116 when tax is included and to 100 when it is not.
void SeleccionPrecio::CambiarIvaIncluido(bool incluido) {
  ivaIncluido_ = incluido;
  copiarPrecioEnCaja();
  introducido_ = true;
}

void SeleccionPrecio::Teclear(std::optional<Monto> valor) {
  caja_ = valor;
  introducido_ = true;
}

// With a factor of 1.16, a box of 116 including tax gives 100. An empty box gives zero, and a zero
// factor is left out to avoid dividing by it.
Monto SeleccionPrecio::PrecioManual() const {
  const Monto t = absoluto(caja_.value_or(Monto()));
  if (!ivaIncluido_ || datos_.itemExento || factor_.esCero()) return t;
  return t / factor_;
}

QString SeleccionPrecio::Capa() const {
  const PrecioOfrecido* f = fila();
  return f ? f->Precio.ItemCapaCodigo : datos_.capa;
}

QString SeleccionPrecio::TextoMonto() const {
  const PrecioOfrecido* f = fila();
  return f ? FormatoValores::formatear(f->Precio.Precio, AjustesCampos().sDefaultMascaraMoneda) : QString();
}

QString SeleccionPrecio::TextoMasImpuesto() const {
  const PrecioOfrecido* f = fila();
  return f ? FormatoValores::formatear(f->Precio.PrecioConImpuesto, AjustesCampos().sDefaultMascaraMoneda) : QString();
}

QString SeleccionPrecio::TextoDescuento() const {
  const PrecioOfrecido* f = fila();
  if (!f) return {};
  if (f->DescuentoPorcentual) return (f->Descuento * 100).aTextoLocal() + u'%';
  return FormatoValores::formatear(f->Descuento, AjustesCampos().sDefaultMascaraMoneda);
}

bool SeleccionPrecio::accesoFila(const PrecioOfrecido& f) const {
  if (!f.RequiereAutorizacion) return true;
  // The right of the user's own is tried first, so someone who holds it is not asked for an
  // authorization.
  if (permiso(kPermisoPrecioProtegido, false) || permiso(kPermisoAutorizarPrecioProtegido, true)) return true;
  avisar(QStringLiteral("No se tiene acceso a este precio"));
  return false;
}

// The steps run from checking to storing: the amount is made valid, a row or manual entry must
// exist, the protected row is cleared, and only then is a price saved. The result flags are set at
// the end, so a refused attempt does not mark the choice as accepted.
SeleccionPrecio::Fin SeleccionPrecio::Aceptar(bool sinDescuento) {
  if (precioManualHabilitado() && introducido_) {
    // What was typed must be an amount; a negative one is meant positive.
    if (!caja_) return Fin::MontoInvalido;
    caja_ = absoluto(*caja_);
  }
  const PrecioOfrecido* f = fila();
  if (!f && !precioManualHabilitado()) return Fin::SinEleccion;
  // The row is handed back, or its list receives the typed price: either
  // way a protected row needs its right.
  if (f && (!precioManualIntroducido() || seGuarda()) && !accesoFila(*f)) return Fin::SinAcceso;
  if (seGuarda() && !GuardarNuevoPrecio(true)) return Fin::NoGuardado;
  sinDescuento_ = sinDescuento;
  aceptado_ = true;
  return Fin::Aceptado;
}

void SeleccionPrecio::Cerrar() {
  // An amount that is not one is no typed price: the row stands.
  if (precioManualIntroducido()) return;
  const PrecioOfrecido* f = fila();
  // The index itself stays; sinFila_ makes Eleccion answer -1, and selecting a row clears it
  // again.
  if (f && !accesoFila(*f)) sinFila_ = true;
}

bool SeleccionPrecio::esListaVirtual(const QString& idLista, const PrecioOfrecido* f) const {
  // A row already marked virtual saves the query. Other rows, and the default list when there is
  // no row, are looked up; a list code that is not found counts as not virtual.
  if (f && f->TipoRetornado == QString(PrecioOfrecido::kVirtual)) return true;
  clsRecordset rs;
  if (!db_.SentenciaReutilizable(QStringLiteral("SELECT Virtual FROM ListaDePrecios WHERE idLista = ?"))
           .Abrir(rs, {idLista}) ||
      rs.Eof())
    return false;
  return rs.Logico(QStringLiteral("Virtual"));
}

// Stores the amount in the box as a fixed price. Every refusal and every prompt comes before
// vBeginTrans, so the transaction covers only the writes. Returns true only after the commit.
bool SeleccionPrecio::GuardarNuevoPrecio(bool avisarExito) {
  const PrecioOfrecido* f = fila();
  const QString lista = f ? f->Precio.idLista : kListaPredeterminada;
  const bool exento = f ? f->Precio.Exento : datos_.itemExento;
  const QString capa = f ? f->Precio.ItemCapaCodigo : datos_.capa;

  // A virtual list derives its prices from its base list; a price stored
  // under it would never be offered.
  if (esListaVirtual(lista, f)) {
    avisar(QStringLiteral("No se puede guardar un precio en una lista virtual"));
    return false;
  }
  if (capa.trimmed().isEmpty()) {
    avisar(QStringLiteral("No se puede guardar precio"));
    return false;
  }
  if (!caja_) return false;
  const std::optional<TasaImpuesto> alicuota = Servicio<ServiciosAlicuotas>()->AlicuotaClase(datos_.claseI, db_);
  if (!alicuota) return false;

  // The exact rate adds and takes out the tax.
  const Monto t = absoluto(*caja_);
  Monto neto, bruto;
  // The flag says which side the box holds. At a rate of 0.16, 116 with tax gives net 116 / 1.16 =
  // 100, and 100 without tax gives gross 116. When exempt, both are the typed amount. The net
  // figure is compared and stored; the gross one goes to the event text.
  if (ivaIncluido_) {
    bruto = t;
    neto = exento ? t : alicuota->sinImpuesto(t).value_or(t);  // only a rate of -1 gives none
  } else {
    neto = t;
    const std::optional<Monto> b = alicuota->conImpuesto(t);
    if (!exento && !b) throw std::overflow_error("Monto: desbordamiento");
    bruto = exento ? t : *b;
  }

  // The right is asked again: the window may have stayed open across a
  // change of user or of rights.
  if (!puedeDefinirPrecios()) {
    avisar(QStringLiteral("No tiene permiso para definir precios"));
    return false;
  }
  // Without a stored price for this exact list, unit and lot, the comparison below starts from the
  // default amount. The inner block ends the recordset before the permission question.
  Monto anterior;
  {
    clsRecordset rs;
    if (!db_.SentenciaReutilizable(QStringLiteral("SELECT Precio FROM Precios WHERE Inv = ? AND idLista = ? AND "
                                                  "idItem = ? AND idUnidad = ? AND ItemCapaCodigo = ?"))
             .Abrir(rs, {datos_.inventario, lista, datos_.idItem, datos_.unidad, capa}))
      return false;
    if (!rs.Eof()) anterior = rs.MontoCampo(QStringLiteral("Precio"));
  }
  // Asked before the transaction: a supervisor's prompt never waits while
  // the price row is locked.
  if (!PermisoCambioMonto::PermisoCambioMontoOK(datos_.idItem, anterior, neto,
                                                PermisoCambioMonto::kPermisoAumentarPrecio,
                                                PermisoCambioMonto::kPermisoReducirPrecio,
                                                QStringLiteral("Precio de Venta"), true, &db_))
    return false;

  // Stays at 1 unless the item holds a positive factor, as it divides the price below: 100 with a
  // factor of 20 gives a PrecioExt of 5.
  Monto factorCambio(1);
  {
    clsRecordset rs;
    if (db_.SentenciaReutilizable(QStringLiteral("SELECT FactorCambioUtilizado FROM Items WHERE idItem = ?"))
            .Abrir(rs, {datos_.idItem}) &&
        !rs.Eof()) {
      const Monto leido = rs.MontoCampo(QStringLiteral("FactorCambioUtilizado"));
      if (!leido.esCero() && !leido.esNegativo()) factorCambio = leido;
    }
  }

  FilaPrecio nueva;
  nueva.Inv = datos_.inventario;
  nueva.idLista = lista;
  nueva.idItem = datos_.idItem;
  nueva.idUnidad = datos_.unidad;
  nueva.ItemCapaCodigo = capa;
  nueva.Precio = neto;
  nueva.PrecioExt = neto / factorCambio;
  nueva.Exento = exento;
  nueva.Fijo = true;
  const QDateTime servidor = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  // The server's date is preferred; this computer's stands in when the server's time is not valid.
  nueva.FechaAjuste = servidor.isValid() ? servidor.date() : QDate::currentDate();
  nueva.idUsuario = UsuarioActual::nombre();

  if (!db_.vBeginTrans()) return false;
  const AlmacenPrecios::Resultado r = AlmacenPrecios::GuardarPrecio(db_, nueva);
  // The change record is written only if the price was, and a failure of either undoes both. The
  // result also tells whether the record is an addition or a change.
  if (r == AlmacenPrecios::Resultado::Fallido ||
      !TraqueoCambios::RegistrarCambio(db_, QStringLiteral("Precios"),
                                       r == AlmacenPrecios::Resultado::Insertado ? TraqueoCambios::opAgregado
                                                                                 : TraqueoCambios::opCambiado,
                                       false, lista, datos_.idItem, datos_.unidad, 0, 0, 0)) {
    db_.vRollBackTrans();
    return false;
  }
  Servicio<ServiciosSeguridad>()->RegistrarEvento(
      kEventoPrecio, QStringLiteral("CPVP"),
      QStringLiteral("Item: ") + datos_.idItem + QStringLiteral(", Nuevo: ") +
          FormatoValores::formatear(bruto, AjustesCampos().sDefaultMascaraMoneda) + QStringLiteral(" Lista ") + lista,
      0, datos_.idItem, 0, &db_);
  // The confirmation comes after the commit, so it is never shown for a price that was not kept.
  if (!db_.vCommitTrans()) return false;
  if (avisarExito)
    ServicioMensajes::MsgBox(QStringLiteral("Nuevo precio guardado con éxito"), vb::Information,
                             TablaCadenas::zelVuzazir().texto(kCadenaTitulo));
  return true;
}

// Can be read at any moment. precioManual is filled in even when nothing was typed, because the
// box also holds copied prices, so precioManualIntroducido tells whether it counts.
EleccionPrecio SeleccionPrecio::Eleccion() const {
  EleccionPrecio e;
  e.fila = sinFila_ ? -1 : seleccionada_;
  e.precioManualIntroducido = precioManualIntroducido();
  e.precioManual = PrecioManual();
  e.sinDescuento = sinDescuento_;
  e.capa = Capa();
  return e;
}

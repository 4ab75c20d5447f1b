/*
 * Leads from a customer and patient to the one instalment a sale will bill.
 * CargarServiciosFinanciados lists the financed lines, CargarCuotasServicio loads the order behind
 * one of them with its pending instalments, and SeleccionarCuota fixes the choice that Respuesta
 * and InfoCuota turn into sale data. The order, its line collection, the pending list and the
 * chosen indices form one state, which olvidarOrden drops together before another load. A choice
 * is checked against the order's stamp in the database, and a saved plan renews the stamp held
 * here.
 */
#include "ordenes/SelectorCuotasServicio.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/basServicios.h"
#include "renglones/EntornoRenglonServicio.h"
#include "renglones/clsRenglonServicio.h"

SelectorCuotasServicio::SelectorCuotasServicio(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno)
    : db_(db), entorno_(std::move(entorno)) {
  if (!entorno_) entorno_ = std::make_shared<EntornoRenglonServicio>();
}

SelectorCuotasServicio::~SelectorCuotasServicio() = default;

QString SelectorCuotasServicio::CuotaPendiente::Clave() const {
  return u'_' + QString::number(Renglon) + u'_' + QString::number(Cuota);
}

QString SelectorCuotasServicio::TextoNoAbierto() {
  return QStringLiteral("No se pudo abrir los datos del servicio, favor intente mas tarde");
}
QString SelectorCuotasServicio::TextoEliminada() {
  return QStringLiteral("Esta Orden de Servicios fue eliminada desde fuera de esta ventana. Se cerrará la misma");
}
QString SelectorCuotasServicio::TituloEliminada() { return QStringLiteral("Operación cancelada"); }
QString SelectorCuotasServicio::TextoSinMovimientos() {
  return QStringLiteral("No se encontraron movimientos para agregar");
}

QString SelectorCuotasServicio::TextoMontoCero() { return QStringLiteral("El monto a pagar debe ser mayor a cero"); }
QString SelectorCuotasServicio::TextoMontoMayor(const Monto& monto, const Monto& restante) {
  // mid(1) cuts the first character of each formatted amount, so this text depends on how
  // FormatoMonedaLV begins its result.
  return QStringLiteral("El monto a pagar (") + clsRenglonServicio::FormatoMonedaLV(monto).mid(1) +
         QStringLiteral(") es mayor que el restante (") + clsRenglonServicio::FormatoMonedaLV(restante).mid(1) +
         u')';
}
QString SelectorCuotasServicio::NombreCliente(const QString& cliente, bool* ok) {
  clsRecordset rs;
  const bool abierto = db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"),
                                        {cliente}, {.avisarError = false});
  if (ok) *ok = abierto;
  if (!abierto || rs.Eof()) return {};
  return rs.Texto(QStringLiteral("Descripcion"));
}

QStringList SelectorCuotasServicio::Pacientes(const QString& cliente) {
  QStringList r;
  if (cliente.isEmpty()) return r;
  // The clinic keeps the patients of each customer; without it, those the
  // customer's orders name.
  const QString sql = db_.ExisteTabla(QStringLiteral("ClientesPacientes"))
                          ? QStringLiteral("SELECT idPaciente FROM ClientesPacientes WHERE idCliente = ? ORDER BY "
                                           "idPaciente")
                          : QStringLiteral("SELECT DISTINCT idPaciente FROM OrdenServicios WHERE idCliente = ? AND "
                                           "Valido = 1 AND idPaciente IS NOT NULL AND idPaciente <> '' ORDER BY "
                                           "idPaciente");
  clsRecordset rs;
  // A failed read gives the same empty list as a customer without patients.
  if (!db_.AbrirRsParam(rs, sql, {cliente}, {.avisarError = false})) return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idPaciente"));
  return r;
}

void SelectorCuotasServicio::olvidarOrden() {
  renglones_.reset();
  datos_ = typeDatosServicio();
  cuotas_.clear();
  // The empty mark is -1 because 0 is a real instalment index, that of the initial or single
  // payment.
  renglonElegido_ = cuotaElegida_ = -1;
}

bool SelectorCuotasServicio::CargarServiciosFinanciados(const QString& cliente, const QString& paciente) {
  olvidarOrden();
  // ServicioVigenteOK passes these very fields as the arguments, so clearing them before the
  // assignment would wipe the arguments too.
  cliente_ = cliente;
  paciente_ = paciente;
  financiados_.clear();
  saldo_ = Monto();
  // A missing customer or patient is a success with an empty list; false is kept for a query that
  // failed.
  if (cliente.isEmpty() || paciente.isEmpty()) return true;
  clsRecordset rs;
  if (!db_.AbrirRsParam(
          rs,
          QStringLiteral("SELECT OSD.idOrdenServicioDetalle AS Codigo, O.FechaCreacion AS Fecha, OSD.PrimerPersonal, "
                         "O.TieneVariasCuotas AS Financiado, OSD.idItem AS CodigoItem, I.Descripcion AS "
                         "DescripcionItem, OSD.Cant AS Cantidad, OSD.MasImpuesto AS Precio, OSD.MontoPagadoFactura "
                         "AS Facturado, OSD.MontoPagadoAdelanto AS Recibo FROM OrdenServiciosDetalle OSD INNER JOIN "
                         "OrdenServicios O ON OSD.idOrden = O.idOrden INNER JOIN Items I ON OSD.idItem = I.idItem "
                         "WHERE O.Valido = 1 AND O.idCliente = ? AND O.idPaciente = ? ORDER BY O.idOrden DESC, "
                         "OSD.idOrdenServicioDetalle"),
          {cliente, paciente}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The flag belongs to the order, so the lines of one order are either all listed or all
    // skipped.
    if (!rs.Logico(QStringLiteral("Financiado"))) continue;
    LineaFinanciada l;
    l.idDetalle = rs.Entero(QStringLiteral("Codigo"));
    l.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
    l.CodigoItem = rs.Texto(QStringLiteral("CodigoItem"));
    l.DescripcionItem = rs.Texto(QStringLiteral("DescripcionItem"));
    l.Personal = rs.Texto(QStringLiteral("PrimerPersonal"));
    l.Cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
    l.Total = rs.MontoCampo(QStringLiteral("Precio"));
    // A line of 1000 with 300 invoiced and 200 paid by receipt gets an Abono of 500 and a Resta of
    // 500, and that Resta goes into saldo_.
    l.Abono = rs.MontoCampo(QStringLiteral("Facturado")) + rs.MontoCampo(QStringLiteral("Recibo"));
    l.Resta = l.Total - l.Abono;
    saldo_ += l.Resta;
    financiados_.push_back(std::move(l));
  }
  return true;
}

bool SelectorCuotasServicio::CargarCuotasServicio(qint32 idDetalle) {
  olvidarOrden();
  typeDatosServicio d;
  clsRecordset rs;
  bool ok = db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden FROM OrdenServiciosDetalle WHERE "
                                                "idOrdenServicioDetalle = ?"),
                             {idDetalle}, {.avisarError = false}) &&
            !rs.Eof();
  // An order that can be read but is no longer Valido gets the same refusal as one that cannot be
  // read.
  ok = ok && CargarServicio(db_, rs.Entero(QStringLiteral("idOrden")), d) && d.Valido && d.idOrden > 0;
  if (!ok) {
    ServicioMensajes::MsgBox(TextoNoAbierto(), vb::Exclamation, entorno_->NombreProducto());
    return false;
  }
  auto renglones = std::make_unique<clsRenglonServicio>(db_, entorno_);
  // The function is copied into the collection, so setting fallarGuardado later affects only the
  // orders loaded after that.
  if (fallarGuardado)
    renglones->fallar = [f = fallarGuardado](clsRenglonServicio::Paso p) { return f(static_cast<int>(p)); };
  if (!renglones->CargarRenglones(d)) {
    ServicioMensajes::MsgBox(TextoNoAbierto(), vb::Exclamation, entorno_->NombreProducto());
    return false;
  }
  // The members are filled only once both the order and its lines have been read. As the previous
  // order was forgotten at the start, a failure leaves no order loaded, while the list of financed
  // lines stays.
  datos_ = std::move(d);
  renglones_ = std::move(renglones);
  cuotas_ = CuotasPendientes(*renglones_);
  return true;
}

bool SelectorCuotasServicio::HayServicioCargado() const { return datos_.idOrden >= 1 && renglones_ != nullptr; }

QString SelectorCuotasServicio::TextoCuota(qint32 cuota, qint32 numeroCuotas) {
  // Index 0 is the initial payment when the plan has numbered instalments and the whole payment
  // when it has none: with numeroCuotas 3 it reads INICIAL, with 0 CUOTA ÚNICA. Index 2 reads
  // CUOTA 2.
  if (cuota == 0) return numeroCuotas > 0 ? QStringLiteral("INICIAL") : QStringLiteral("CUOTA ÚNICA");
  return QStringLiteral("CUOTA ") + QString::number(cuota);
}

std::vector<SelectorCuotasServicio::CuotaPendiente> SelectorCuotasServicio::CuotasPendientes(
    const clsRenglonServicio& renglones) {
  std::vector<CuotaPendiente> r;
  // Lines count from 1 and instalments from 0. Both numbers are stored as they are, so a pending
  // entry leads straight back to its line and to its place in Cuotas.
  for (qint32 i = 1; i <= renglones.Renglones(); ++i) {
    const typeLineaServicio* l = renglones.Linea(i);
    if (!l || !l->EsServicio()) continue;
    const auto& cuotas = l->Financiamiento.Cuotas;
    for (qint32 j = 0; j < static_cast<qint32>(cuotas.size()); ++j) {
      const typeCuotaServicio& c = cuotas[static_cast<size_t>(j)];
      // Invoiced, paid by receipt or an insurer's: not the customer's to
      // pay; nor one of nothing (an initial payment the plan went without).
      if (!clsRenglonServicio::CuotaPorCobrar(l->Financiamiento, j)) continue;
      CuotaPendiente p;
      p.Renglon = i;
      p.Cuota = j;
      p.Servicio = l->Descripcion;
      p.TextoCuota = TextoCuota(j, l->Financiamiento.NumeroCuotas());
      p.Importe = c.MontoCuotaMasImpuesto;
      p.Vence = c.FechaVencimiento;
      r.push_back(std::move(p));
    }
  }
  return r;
}

SelectorCuotasServicio::Vigencia SelectorCuotasServicio::ServicioVigente() {
  // Whatever keeps the stamp from being compared, be it no order, no stamp or a failed query,
  // counts as Modificada, so doubt never passes for an unchanged order. Only a query that succeeds
  // and finds no row means Eliminada.
  if (!HayServicioCargado() || !datos_.Sello.Capturado()) return Vigencia::Modificada;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden, RWVS FROM OrdenServicios WHERE idOrden = ?"),
                        {datos_.idOrden}, {.avisarError = false}))
    return Vigencia::Modificada;
  if (rs.Eof()) return Vigencia::Eliminada;
  return datos_.Sello.TSOK(rs) ? Vigencia::Vigente : Vigencia::Modificada;
}

bool SelectorCuotasServicio::ServicioVigenteOK() {
  const Vigencia v = ServicioVigente();
  if (v == Vigencia::Vigente) return true;
  if (v == Vigencia::Eliminada)
    ServicioMensajes::MsgBox(TextoEliminada(), vb::Exclamation, TituloEliminada());
  else
    ServicioMensajes::MsgBox(basServicios::TextoReintentar(), vb::Information, basServicios::TituloReintentar());
  // Listing again also forgets the loaded order. After a false answer renglones_ is null and the
  // pending list and the choice are gone, so pointers to lines taken earlier must not be used.
  CargarServiciosFinanciados(cliente_, paciente_);
  return false;
}

bool SelectorCuotasServicio::SeleccionarCuota(qint32 renglon, qint32 cuota) {
  if (!HayServicioCargado()) return false;
  bool ofrecida = false;
  for (const CuotaPendiente& c : cuotas_)
    if (c.Renglon == renglon && c.Cuota == cuota) ofrecida = true;
  // The pending list in memory is searched first, so an instalment that was not offered is refused
  // without a query or a message.
  if (!ofrecida || !ServicioVigenteOK()) return false;
  // Instalment 0 is taken without rewriting the stored plan; only numbered ones go through the
  // change to cents.
  if (cuota > 0 && !cuotasEnCentimos(renglon)) return false;
  // Set last, so a refusal keeps the earlier choice unless the order itself was forgotten on the
  // way.
  renglonElegido_ = renglon;
  cuotaElegida_ = cuota;
  return true;
}

bool SelectorCuotasServicio::cuotasEnCentimos(qint32 renglon) {
  const typeLineaServicio* actual = renglones_->Linea(renglon);
  if (!actual) return false;
  // A plan stored in ten-thousandths is put in cents before the sale
  // takes an instalment of it, as the order window does before billing:
  // the sale bills what an invoice can state, and the plan stored owes it.
  typeLineaServicio l = *actual;
  // The change is made on the copy, so the collection's line keeps its plan if the save fails. A
  // false answer means there is nothing to store, and the choice goes on without a write.
  if (!clsRenglonServicio::CuotasEnMinimos(l.Financiamiento, clsRenglonServicio::MinimoMoneda())) return true;
  return guardarPlan(renglon, l);
}

bool SelectorCuotasServicio::guardarPlan(qint32 renglon, const typeLineaServicio& l) {
  if (!renglones_->CambiarRenglonGuardado(renglon, l)) {
    const QString motivo = renglones_->Motivo();
    // Another station may have changed the order: read it again.
    if (ServicioVigente() != Vigencia::Vigente) {
      // Called for its effects: it tells the user and lists the financed lines again. The save has
      // failed whatever it answers, and the collection's own reason is not shown in this case.
      ServicioVigenteOK();
      return false;
    }
    ServicioMensajes::MsgBox(motivo.isEmpty() ? QStringLiteral("No se pudo guardar el plan de pagos.") : motivo,
                             vb::Exclamation, entorno_->NombreProducto());
    return false;
  }
  // The stamp is taken from the collection after the save; with the old one, the next
  // ServicioVigente would report this station's own change as Modificada. The pending list is
  // rebuilt because the plan's amounts and indices may have changed.
  datos_.Sello = renglones_->SelloOrden();
  cuotas_ = CuotasPendientes(*renglones_);
  return true;
}

bool SelectorCuotasServicio::RespuestaValida() const {
  return cuotaElegida_ >= 0 && renglonElegido_ > 0 && HayServicioCargado();
}

typeRespuestaCuotaServicio SelectorCuotasServicio::Respuesta() const {
  typeRespuestaCuotaServicio r;
  if (!RespuestaValida()) return r;
  r.DatosServicio = datos_;
  r.IndiceCuota = cuotaElegida_;
  // The line is fetched when the answer is asked for, not when the choice is made, so it carries
  // the plan as last saved.
  r.LineaServicio = renglones_->DevolverLineaServicioT(renglonElegido_);
  return r;
}

LineaOrdenServicio SelectorCuotasServicio::LineaVenta(const typeLineaServicio& l) {
  LineaOrdenServicio r;
  r.Tipo = l.Tipo;
  r.idItem = l.idItem;
  r.idLista = l.idLista;
  r.idDeposito = l.idDeposito;
  r.Descripcion = l.Descripcion;
  r.Cant = l.Cant;
  r.ModoCant = l.ModoCantidad;
  r.Exento = l.Exento;
  r.PrecioUnitario = l.PrecioUnitario;
  r.DescuentoUnitario = l.DescuentoUnitario;
  r.CostoUnitario = l.CostoUnitario;
  r.CostoInsumos = l.CostoInsumos;
  r.CostoLab = l.CostoLab;
  r.idOrdenServicioDetalle = l.idOrdenServicioDetalle;
  r.ClaseI = l.ClaseI;
  // Every instalment is passed on, paid ones included, so positions match the plan and idCuota in
  // InfoCuota points at the right entry. These amounts are before tax, unlike the Importe the
  // picker shows.
  for (const typeCuotaServicio& c : l.Financiamiento.Cuotas) r.Cuotas.push_back(c.MontoCuota);
  return r;
}

InfoCuotaServicio SelectorCuotasServicio::InfoCuota(const typeRespuestaCuotaServicio& r) {
  InfoCuotaServicio i;
  if (!r.Elegida()) return i;
  i.idOrden = r.DatosServicio.idOrden;
  i.idCliente = r.DatosServicio.idCliente;
  i.idPaciente = r.DatosServicio.idPaciente;
  i.idCuota = r.IndiceCuota;
  i.Linea = LineaVenta(r.LineaServicio);
  return i;
}

bool SelectorCuotasServicio::LeerClaveCuota(const QString& clave, qint32& renglon, qint32& cuota) {
  if (!clave.startsWith(u'_')) return false;
  // "_3_2" splits into 3 and 2, while "_3" and "_3_2_1" fail on the number of parts. With "_3_x"
  // renglon is already written when the answer is false, so the outputs count only on true. Ranges
  // are not checked here.
  const QStringList partes = clave.mid(1).split(u'_');
  if (partes.size() != 2) return false;
  bool a = false, b = false;
  renglon = partes[0].toInt(&a);
  cuota = partes[1].toInt(&b);
  return a && b;
}

namespace {
// The amount is not looked at: an instalment of zero is pending too and adds nothing to Restante.
bool pendiente(const typeCuotaServicio& c) { return !c.Pagada() && !c.Cubierta(); }
}  // namespace

Monto SelectorCuotasServicio::Restante(qint32 renglon) const {
  Monto r;
  const typeLineaServicio* l = renglones_ ? renglones_->Linea(renglon) : nullptr;
  // Without a loaded order or such a line the result is zero, the same as for a line with nothing
  // left to pay.
  if (!l) return r;
  for (const typeCuotaServicio& c : l->Financiamiento.Cuotas)
    if (pendiente(c)) r += c.MontoCuotaMasImpuesto;
  return r;
}

bool SelectorCuotasServicio::ReorganizarRestante(qint32 renglon, qint32& cuota, const Monto& monto) {
  const QString producto = entorno_->NombreProducto();
  const typeLineaServicio* actual = HayServicioCargado() ? renglones_->Linea(renglon) : nullptr;
  if (!actual) return false;
  // The plan is reworked on a copy, so a refused amount or a failed save leaves the collection's
  // line untouched.
  typeLineaServicio l = *actual;
  std::vector<typeCuotaServicio>& cuotas = l.Financiamiento.Cuotas;
  // The initial payment is paid whole: no other amount is taken for it.
  if (cuota < 1 || cuota >= static_cast<qint32>(cuotas.size()) || !pendiente(cuotas[static_cast<size_t>(cuota)]))
    return false;
  if (monto <= Monto()) {
    ServicioMensajes::MsgBox(TextoMontoCero(), vb::Exclamation, producto);
    return false;
  }
  const Monto restante = clsRenglonServicio::RestanteDeReparto(cuotas);
  // An amount equal to the remainder is accepted. With 500 to spread, a monto of 200 leaves an
  // instalment of 200 and another of 300.
  if (monto > restante) {
    ServicioMensajes::MsgBox(TextoMontoMayor(monto, restante), vb::Exclamation,
                             QStringLiteral("No se puede continuar"));
    return false;
  }
  // The new index waits in a local until the plan is stored, so after a failure the caller's cuota
  // still refers to the old plan.
  const qint32 indice = clsRenglonServicio::RepartirRestante(cuotas, monto);
  if (!guardarPlan(renglon, l)) return false;
  // The choice held in renglonElegido_ and cuotaElegida_ is not moved; the new index becomes the
  // choice through SeleccionarCuota.
  cuota = indice;
  return true;
}

/*
 * Holds the lines of a service order in memory, numbered from 1, and keeps their amounts, supplies
 * and instalment totals. Every added or changed line first passes through CompletarRenglonT, which
 * works out its amount with tax. While vinculo_ is false the edits stay in lineas_; once it is
 * true they also go to the stored order, and a line already billed, paid or covered is guarded by
 * queries on its instalments. Failures leave their reason in motivo_, which fallo fills and avisar
 * also shows, so the operations that report one clear it first.
 */
#include "renglones/clsRenglonServicio.h"

#include <algorithm>

#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "renglones/IEditorLineaServicio.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "formato/FormatoValores.h"
#include "modelo/ModeloRenglonesVenta.h"
#include "texto/FuncionesTexto.h"

// A null entorno is replaced by a default one, since the methods below use entorno_ without
// checking it.
clsRenglonServicio::clsRenglonServicio(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno)
    : db_(db), entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoRenglonServicio>()) {
  Limpiar();
}

// Returns the collection to an unbound, empty state. idPaciente_ is not touched here, so the
// patient preloaded last is still offered for the next line added.
void clsRenglonServicio::Limpiar() {
  vinculo_ = false;
  idOrdenRegistro_ = 0;
  sello_.Olvidar();
  lineas_.clear();
  pendiente_.reset();
  idClientePrecargar(QString());
}

// Clears the patient of every line even when the customer given is the one already held. A caller
// that wants to keep the patients must compare first, as EstablecerCliente of the sale does.
void clsRenglonServicio::idClientePrecargar(const QString& v) {
  // The histories answered were for the other customer's patients.
  if (idCliente_.compare(v, Qt::CaseInsensitive) != 0) historias_.clear();
  idCliente_ = v;
  for (typeLineaServicio& l : lineas_) l.idPaciente.clear();
}

// An empty code is ignored, so this cannot be used to erase the preloaded patient;
// QuitarVinculoRegistro does that.
void clsRenglonServicio::idPacientePrecargar(const QString& v) {
  if (!v.isEmpty()) idPaciente_ = v;
}

// Turns a bound order into a loose one with the same lines: unlike Limpiar it keeps them with
// their patients, but without the keys of their stored rows. From here on, edits and removals
// touch memory alone.
void clsRenglonServicio::QuitarVinculoRegistro() {
  vinculo_ = false;
  idOrdenRegistro_ = 0;
  sello_.Olvidar();
  idCliente_.clear();
  idPaciente_.clear();
  pendiente_.reset();
  for (typeLineaServicio& l : lineas_) {
    // A key left here would still tie the line to a row of the order just released.
    l.idOrdenServicioDetalle = 0;
    l.idOrden = 0;
  }
}

// Keeps the first reason: a later, more general failure does not hide the one that caused it. It
// returns false so that callers can write return fallo(...).
bool clsRenglonServicio::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool clsRenglonServicio::avisar(const QString& texto) {
  // Replaces any earlier reason, unlike fallo. Callers often pass motivo_ itself, and then the
  // assignment changes nothing.
  motivo_ = texto;
  ServicioMensajes::MsgBox(texto, vb::Exclamation, entorno_->NombreProducto());
  return false;
}

// When fallar is set it is asked before the step and may stop it; the operation then ends as if
// the write had been refused. Without it every step goes on.
bool clsRenglonServicio::paso(Paso p) {
  if (fallar && !fallar(p)) return fallo(QStringLiteral("No se pudo guardar el renglón de servicio."));
  return true;
}

// --- Adding, editing, removing.

bool clsRenglonServicio::CompletarRenglonT(typeLineaServicio& l) const {
  // CAL_Importe is derived from the net amount each time, so a value brought by the caller is
  // overwritten.
  const Monto neto = l.Neto();
  if (l.Exento) {
    l.CAL_Importe = neto;
  } else {
    const TasaImpuesto r = Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(l.ClaseI, db_);
    // If the amount with tax cannot be worked out, the net amount stands in and the line is still
    // accepted.
    l.CAL_Importe = r.conImpuesto(neto).value_or(neto);
  }
  return true;
}

// Gives a copy, so changing it does not alter the collection; an index out of range gives an empty
// line rather than an error.
typeLineaServicio clsRenglonServicio::DevolverLineaServicioT(qint32 indice) const {
  if (!indiceValido(indice)) return {};
  return linea(indice);
}

// Points into lineas_: adding or removing a line can leave the pointer dangling, so it must not be
// kept across such a call.
const typeLineaServicio* clsRenglonServicio::Linea(qint32 indice) const {
  return indiceValido(indice) ? &linea(indice) : nullptr;
}

// Replaces the line exactly as given: CAL_Importe is not worked out again and nothing is stored,
// even when bound. CambiarRenglonGuardado does both.
bool clsRenglonServicio::EstablecerLineaServicioT(qint32 indice, const typeLineaServicio& datos) {
  if (!indiceValido(indice)) return false;
  linea(indice) = datos;
  return true;
}

// Returns the new line's index, or 0 when a bound order could not store it; the reason is then in
// motivo_.
qint32 clsRenglonServicio::AgregarT(typeLineaServicio l) {
  motivo_.clear();
  CompletarRenglonT(l);
  if (vinculo_) {
    // Stored first: a line the database refused is not added.
    l.idOrdenServicioDetalle = 0;
    // One past the last index means a new line. The count returned next is its index, so
    // guardarVinculado must have added it to lineas_ by then.
    if (!guardarVinculado(Renglones() + 1, l)) return 0;
    return Renglones();
  }
  lineas_.push_back(std::move(l));
  // The patient of the last line added becomes the one offered for the next. It is read from the
  // stored line because l has already been moved from.
  if (!lineas_.back().idPaciente.isEmpty()) idPaciente_ = lineas_.back().idPaciente;
  return Renglones();
}

// Changes a line in memory or, when bound, in its stored row too. An invalid index is a failure
// with a reason here, not a silent false.
bool clsRenglonServicio::CambiarRenglonGuardado(qint32 id, const typeLineaServicio& datos) {
  motivo_.clear();
  if (!indiceValido(id)) return fallo(QStringLiteral("El renglón no existe."));
  typeLineaServicio l = datos;
  CompletarRenglonT(l);
  if (!vinculo_) {
    linea(id) = std::move(l);
    return true;
  }
  // The row key comes from the line held, never from datos, so edited data cannot be written over
  // the row of another line.
  l.idOrdenServicioDetalle = linea(id).idOrdenServicioDetalle;
  return guardarVinculado(id, l);
}

bool clsRenglonServicio::editorDisponible() {
  if (Servicio<IEditorLineaServicio>()->Disponible()) return true;
  return avisar(IEditorLineaServicio::TextoNoDisponible());
}

// Returns 0 both when the user cancels and when the line is refused; only the second leaves a
// reason in motivo_ after the editor closes.
qint32 clsRenglonServicio::PromptAgregar(const OpcionesAgregar& o) {
  if (!editorDisponible()) return 0;
  IEditorLineaServicio::Preparacion p;
  p.ParaAgregar = true;
  p.PredeterminarPrecio = o.FijarPrecioUnitario;
  p.PrecioPredeterminado = o.PrecioUnitarioFijado;
  p.FijarImpuesto = o.FijarImpuesto;
  p.ExentoFijado = o.ExentoFijado;
  p.ClaseIFijada = o.ClaseIFijada;
  p.ClientePacientePrecargar = idCliente_;
  p.PacientePacientePrecargar = idPaciente_;
  p.QuitarPBPaciente = o.OcultarPBPaciente;
  p.QuitarPBItem = o.OcultarPBItem;
  p.PermitirFinanciamiento = !o.QuitarFinanciamiento;
  p.ServidorPredeterminadoPrecargar = o.ServidorPredeterminado;
  p.idItemAgregar = o.idItem;
  p.PrecargarRenglon = o.PrecargarRenglon;
  // A preloaded line brings its own type, so o.Tipo counts only when there is none.
  if (o.PrecargarRenglon)
    p.Renglon = o.RenglonAPreCargar;
  else
    p.TipoRenglonServicio = o.Tipo;
  p.Padre = padre_;
  p.Db = &db_;
  typeLineaServicio aceptado;
  if (!Servicio<IEditorLineaServicio>()->Editar(p, aceptado)) return 0;
  const qint32 n = AgregarT(std::move(aceptado));
  // A bound line the database refused is told now, with nothing open.
  if (n == 0 && !motivo_.isEmpty()) avisar(motivo_);
  return n;
}

bool clsRenglonServicio::PromptEditar(qint32 id, bool QuitarFinanciamiento, bool OcultarPBItem) {
  if (!indiceValido(id)) return false;
  // Checked before the editor opens, so nobody edits a line whose instalments are already paid,
  // billed or covered. Both checks pass at once for an unbound collection.
  if (!VerificarCuotasAbonadas(id) || !VerificarCuotasCubiertas(id)) return false;
  if (!editorDisponible()) return false;
  IEditorLineaServicio::Preparacion p;
  p.ParaAgregar = false;
  p.PrecargarRenglon = true;
  // The editor works on a copy; the line held changes only once the edit is accepted and
  // CambiarRenglonGuardado succeeds.
  p.Renglon = linea(id);
  p.ClientePacientePrecargar = idCliente_;
  p.QuitarPBItem = OcultarPBItem;
  p.PermitirFinanciamiento = !QuitarFinanciamiento;
  p.Padre = padre_;
  p.Db = &db_;
  typeLineaServicio aceptado;
  if (!Servicio<IEditorLineaServicio>()->Editar(p, aceptado)) return false;
  if (!CambiarRenglonGuardado(id, aceptado)) {
    avisar(motivo_);
    return false;
  }
  return true;
}

bool clsRenglonServicio::EliminarItem33(qint32 id, bool AvisarError) {
  motivo_.clear();
  if (lineas_.empty()) return true;
  if (!indiceValido(id)) return false;
  if (vinculo_) {
    const qint32 clave = linea(id).idOrdenServicioDetalle;
    // A line without a stored row has nothing to check or delete in the database, so it goes
    // straight to the erase at the end.
    if (clave > 0) {
      if (hayCuotaSegun(id, QStringLiteral("(C.idVenta IS NOT NULL OR C.idMovimientoCuenta IS NOT NULL)")))
        return avisar(TextoPagosRealizados());
      // hayCuotaSegun also answers false when its query fails; motivo_ tells that apart from
      // finding no instalment. Without this test an unreadable table would let the deletion go on.
      if (!motivo_.isEmpty()) return AvisarError ? avisar(motivo_) : false;
      if (hayCoberturas(db_) &&
          hayCuotaSegun(id, QStringLiteral("EXISTS (SELECT 1 FROM AseguradorasClaves A WHERE A.idCuota = "
                                           "C.OrdenServiciosDetalleCuotas)")))
        return avisar(TextoCuotasCubiertasEliminar());
      if (!motivo_.isEmpty()) return AvisarError ? avisar(motivo_) : false;
      // Asked before anything is written.
      if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar este renglón?"),
                                   vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                   QStringLiteral("Servicio ya está validado")) != vb::Yes)
        return false;
      // The lines that will remain are built apart, so a failed transaction leaves lineas_ whole.
      std::vector<typeLineaServicio> quedan = lineas_;
      quedan.erase(quedan.begin() + (id - 1));
      qint64 nuevo = 0;
      bool protegida = false;
      const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
        // Cleared again so that fallo, which keeps the first reason, records the one from this
        // transaction.
        motivo_.clear();
        if (!moverSello(db_, quedan, nuevo)) return false;
        if (!paso(Paso::Eliminar)) return false;
        // Paid or covered meanwhile at another station: it stays.
        if (!filaProtegida(db_, clave, protegida)) return false;
        if (protegida) return fallo(TextoPagosRealizados());
        qint32 n = 0;
        // Both the row and the bound order must match, so a key belonging to another order deletes
        // nothing.
        if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle = ? "
                                                 "AND idOrden = ?"),
                                  &n, {clave, idOrdenRegistro_}, {.avisarError = false}))
          return fallo(QStringLiteral("No se pudo eliminar el renglón: ") + db_.UltimoError().text());
        return true;
      });
      if (fin != clsDB::FinTransaccion::Confirmada) {
        if (motivo_.isEmpty()) motivo_ = QStringLiteral("No se pudo eliminar el renglón.");
        return AvisarError ? avisar(motivo_) : false;
      }
      // Adopted only after the commit: taken earlier, a rollback would leave sello_ holding a
      // value the database never kept.
      sello_.AdoptarSello(QVariant(nuevo));
    }
  }
  lineas_.erase(lineas_.begin() + (id - 1));
  return true;
}

// --- Questions.

bool clsRenglonServicio::hayTipo(qint32 tipo) const {
  return std::any_of(lineas_.begin(), lineas_.end(), [tipo](const typeLineaServicio& l) { return l.Tipo == tipo; });
}

// Only service lines count; a plan on a line of another type is ignored.
bool clsRenglonServicio::HayFinanciamiento() const {
  return std::any_of(lineas_.begin(), lineas_.end(), [](const typeLineaServicio& l) {
    return l.EsServicio() && l.Financiamiento.NumeroCuotas() > 0;
  });
}

bool clsRenglonServicio::HayInsumos() const {
  return std::any_of(lineas_.begin(), lineas_.end(),
                     [](const typeLineaServicio& l) { return l.EsServicio() && !l.Insumos.empty(); });
}

bool clsRenglonServicio::Totales(qint32 Tipo, Monto& TotalGeneral, bool Todos) const {
  TotalGeneral = Monto();
  for (const typeLineaServicio& l : lineas_)
    if (Todos || l.Tipo == Tipo) TotalGeneral += l.CAL_Importe;
  return true;
}

qint32 clsRenglonServicio::NumeroRenglonesServicios() const {
  return static_cast<qint32>(
      std::count_if(lineas_.begin(), lineas_.end(), [](const typeLineaServicio& l) { return l.EsServicio(); }));
}

qint32 clsRenglonServicio::NumeroRenglonesFacturables() const {
  return static_cast<qint32>(std::count_if(lineas_.begin(), lineas_.end(), [](const typeLineaServicio& l) {
    return l.Tipo == typeLineaServicio::kServicios || l.Tipo == typeLineaServicio::kSuministrosVenta;
  }));
}

// Returns 0 when no line has that key. Asked for key 0, it finds the first line that has no stored
// row.
qint32 clsRenglonServicio::PunteroRenglonDetalle(qint32 idOrdenServicioDetalle) const {
  for (qint32 i = 1; i <= Renglones(); ++i)
    if (linea(i).idOrdenServicioDetalle == idOrdenServicioDetalle) return i;
  return 0;
}

// One service line is enough. With no lines at all the environment's setting decides; with lines
// but none of service, permission 539 does.
bool clsRenglonServicio::TieneRenglonesParaValidarOK(bool AvisarError) {
  if (TieneRenglonesServicio()) return true;
  if (lineas_.empty()) {
    if (entorno_->SrvPermitirGuardarOrdenSinRenglones()) return true;
    if (AvisarError) avisar(QStringLiteral("Esta Orden de Servicios debe tener al menos un renglón"));
    return false;
  }
  if (entorno_->Permiso(539, false)) return true;
  if (AvisarError) avisar(QStringLiteral("Esta Orden de Servicios debe tener al menos un renglón de servicios"));
  return false;
}

// FacturarUnico is both question and answer: true asks to bill a single line, and it comes back
// false when the billing must go line by line or the choice makes no difference. With exactly one
// line it is switched off without asking. With goods to sell among several lines, the user must
// agree to separate lines; without Avisar the answer is a silent refusal.
bool clsRenglonServicio::FacturarRenglonUnicoOK(bool& FacturarUnico, bool Avisar) {
  if (!FacturarUnico) return true;
  if (Renglones() == 1) {
    FacturarUnico = false;
    return true;
  }
  if (!HayVenta()) return true;
  if (!Avisar) return false;
  const QString texto = QStringLiteral(
                            "No puede proceder con la facturación a un solo renglón si el servicio posee articulos "
                            "para vender") +
                        QStringLiteral("\r\n\r\n") + QStringLiteral("¿Desea facturar renglones separados?");
  if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2, QString()) != vb::Yes)
    return false;
  FacturarUnico = false;
  return true;
}

// Gives the supply's position counted from 1, or 0 when there is none. Item, unit and warehouse
// must all match exactly, case included.
qint32 clsRenglonServicio::BuscarInsumo(qint32 indice, const QString& idItem, const QString& idUnidad,
                                        const QString& idDeposito) const {
  if (!indiceValido(indice)) return 0;
  const auto& s = linea(indice).Insumos;
  for (size_t k = 0; k < s.size(); ++k)
    if (s[k].idItem == idItem && s[k].idUnidad == idUnidad && s[k].idDeposito == idDeposito)
      return static_cast<qint32>(k + 1);
  return 0;
}

void clsRenglonServicio::AgregarServidorRenglon(qint32 indice, const QString& idPersonal, const QString& idRol) {
  if (!indiceValido(indice)) return;
  // Servidores and Roles are parallel lists: the role at a position belongs to the person at the
  // same position, so both grow together.
  linea(indice).Servidores.append(idPersonal);
  linea(indice).Roles.append(idRol);
}

// A supply with the same item, unit and warehouse is merged instead of repeated, so the triple
// stays unique in the line. Two units at 5.00 followed by three at 6.00 leave one entry of five at
// 6.00: quantities add up and the last cost replaces the earlier one. Description and EsInsumo
// stay as first given.
qint32 clsRenglonServicio::AgregarInsumo(qint32 indice, const QString& idItem, const QString& Descripcion,
                                         const QString& idUnidad, const QString& idDeposito, const Monto& Cant,
                                         const Monto& CostoUnitario, bool EsInsumo) {
  if (!indiceValido(indice) || !linea(indice).EsServicio()) return 0;
  if (const qint32 k = BuscarInsumo(indice, idItem, idUnidad, idDeposito)) {
    typeInsumoServicio& s = linea(indice).Insumos[static_cast<size_t>(k - 1)];
    s.Cant += Cant;
    s.CostoUnitario = CostoUnitario;
    return k;
  }
  typeInsumoServicio s;
  s.idItem = idItem;
  s.idUnidad = idUnidad;
  s.idDeposito = idDeposito;
  s.Cant = Cant;
  s.CostoUnitario = CostoUnitario;
  s.Descripcion = Descripcion;
  s.EsInsumo = EsInsumo;
  linea(indice).Insumos.push_back(s);
  return linea(indice).NumeroInsumos();
}

void clsRenglonServicio::QuitarInsumo(qint32 indice, const QString& idItem, const QString& idUnidad,
                                      const QString& idDeposito) {
  if (!indiceValido(indice) || !linea(indice).EsServicio()) return;
  if (const qint32 k = BuscarInsumo(indice, idItem, idUnidad, idDeposito))
    linea(indice).Insumos.erase(linea(indice).Insumos.begin() + (k - 1));
}

// Lines that are not services, and services without supplies, count as having their costs defined.
bool clsRenglonServicio::RenglonTieneCostosDefinidosOK(qint32 indice) const {
  if (!indiceValido(indice) || !linea(indice).EsServicio()) return true;
  const auto& s = linea(indice).Insumos;
  return std::all_of(s.begin(), s.end(), [](const typeInsumoServicio& i) { return i.CostoFinal; });
}

bool clsRenglonServicio::TieneCostosDefinidosOK() const {
  for (qint32 i = 1; i <= Renglones(); ++i)
    if (!RenglonTieneCostosDefinidosOK(i)) return false;
  return true;
}

bool clsRenglonServicio::RenglonesTieneCobertura() const {
  for (const typeLineaServicio& l : lineas_)
    if (l.EsServicio())
      for (const typeCuotaServicio& c : l.Financiamiento.Cuotas)
        if (c.Cubierta()) return true;
  return false;
}

clsRenglonServicio::TotalesPlan clsRenglonServicio::TotalesFinanciamiento() const {
  TotalesPlan t;
  for (const typeLineaServicio& l : lineas_) {
    if (!l.EsServicio()) continue;
    for (const typeCuotaServicio& c : l.Financiamiento.Cuotas) {
      t.Total += c.MontoCuotaMasImpuesto;
      // An instalment with both a sale and an account movement counts as billed only, so it is not
      // subtracted twice from Resta.
      if (c.idVenta != 0)
        t.Facturado += c.MontoCuotaMasImpuesto;
      else if (c.idMovimientoCuenta != 0)
        t.Abonado += c.MontoCuotaMasImpuesto;
      // Coverage is counted apart from billing: a covered instalment may also be in Facturado or
      // Abonado.
      if (c.idClave != 0) t.Cubierto += c.MontoCuotaMasImpuesto;
    }
  }
  // Cubierto is not subtracted. Three instalments of 100, one billed, one paid on account and one
  // open but covered, give Total 300, Facturado 100, Abonado 100, Cubierto 100 and Resta 100.
  t.Resta = t.Total - t.Facturado - t.Abonado;
  return t;
}

QString clsRenglonServicio::ClaveItemInsumo(qint32 renglon, qint32 insumo) {
  return u'_' + QString::number(renglon) + u'_' + QString::number(insumo);
}

QString clsRenglonServicio::TextoPiezasInstalacion(qint32 indice) const {
  return indiceValido(indice) ? linea(indice).Instalacion.TextoPiezas() : QString();
}

QString clsRenglonServicio::DescripcionRenglonLV(qint32 indice) const {
  if (!indiceValido(indice)) return {};
  const typeLineaServicio& l = linea(indice);
  QString d = FuncionesTexto::UnaLinea(l.Descripcion, QStringLiteral("."));
  const QString medidas = ModeloRenglonesVenta::TextoMedidas(l.ModoCantidad);
  if (!medidas.isEmpty()) d = QStringLiteral("(") + medidas + QStringLiteral(") ") + d;
  return d;
}

// Drops the leading space that FormatoMonedaLV puts before the amount.
QString clsRenglonServicio::TextoMonto(const Monto& monto) { return FormatoMonedaLV(monto).mid(1); }

bool clsRenglonServicio::MismoMonto(const Monto& a, const Monto& b) {
  // An installed currency service decides; the fixed tolerance below serves only without one.
  if (const auto monedas = RegistroServicios::instalado<IDatosMonedas>()) {
    Monto x = a;
    return monedas->IgualMonto(x, b, false);
  }
  // One hundred ten-thousandths are 0.01, and the difference must be smaller: 10.005 and 10.00 are
  // the same amount, 10.01 and 10.00 are not. A difference that cannot be computed counts as not
  // the same.
  static const Monto kMinimoMoneda = Monto::desdeDiezmilesimas(100);
  const auto d = a.restar(b);
  if (!d) return false;
  const auto abs = d->absoluto();
  return abs && *abs < kMinimoMoneda;
}

// Uses the application's own money mask when there is one that is not empty, and two decimals
// otherwise. The text starts with a space, which TextoMonto relies on.
QString clsRenglonServicio::FormatoMonedaLV(const Monto& monto) {
  QString mascara = QStringLiteral("#,##0.00");
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraMoneda.isEmpty()) mascara = z->sDefaultMascaraMoneda;
  return u' ' + FormatoValores::formatear(monto, mascara);
}

QString clsRenglonServicio::ClaveRenglon(qint32 renglon) { return u'_' + QString::number(renglon); }

clsRenglonServicio::IndicadoresOrden clsRenglonServicio::Indicadores() const { return IndicadoresDe(lineas_); }

// A null idPaciente takes in every service line; otherwise only that patient's, compared without
// regard to case, so the flags can be worked out for one patient's order.
clsRenglonServicio::IndicadoresOrden clsRenglonServicio::IndicadoresDe(const std::vector<typeLineaServicio>& lineas,
                                                                      const QString* idPaciente) {
  IndicadoresOrden r;
  for (const typeLineaServicio& l : lineas) {
    if (!l.EsServicio() || (idPaciente && l.idPaciente.compare(*idPaciente, Qt::CaseInsensitive) != 0)) continue;
    if (l.Financiamiento.NumeroCuotas() > 0) r.TieneVariasCuotas = true;
    for (const typeInsumoServicio& s : l.Insumos)
      if (!s.CostoFinal) r.TieneInsumosCostoCero = true;
    for (const typeCuotaServicio& c : l.Financiamiento.Cuotas) {
      if (c.idVenta != 0) r.TieneCuotasFacturadas = true;
      if (c.idMovimientoCuenta != 0) r.TieneCuotasAbonadas = true;
    }
  }
  return r;
}

// --- Guards.

QString clsRenglonServicio::TextoCuotasFacturadas() {
  // The leading space joins this text to what encabezadoGuardia writes, which names the item and
  // its description.
  return QStringLiteral(" ya tiene cuotas facturadas y no se puede modificar");
}
QString clsRenglonServicio::TextoCuotasAbonadas() {
  return QStringLiteral(" ya tiene cuotas abonadas y/o facturadas y no se puede modificar");
}
QString clsRenglonServicio::TextoCuotasCubiertas() {
  return QStringLiteral(" ya tiene cuotas cubiertas y no se puede modificar");
}
QString clsRenglonServicio::TextoPagosRealizados() {
  return QStringLiteral("Este renglon tiene pagos realizados. No se puede eliminar");
}
QString clsRenglonServicio::TextoCuotasCubiertasEliminar() {
  return QStringLiteral("Este renglon tiene cuotas cubiertas. No se puede eliminar");
}

// The table is looked for once and the answer kept, Limpiar included, so a table created later
// goes unnoticed.
bool clsRenglonServicio::hayCoberturas(clsDB& db) {
  if (!coberturas_) coberturas_ = db.ExisteTabla(QStringLiteral("AseguradorasClaves"));
  return *coberturas_;
}

// True when an instalment row of the line meets the condition; a query
// that cannot run leaves its reason in motivo_ and answers false.
bool clsRenglonServicio::hayCuotaSegun(qint32 indice, const QString& condicion) {
  // condicion becomes part of the SQL, so it must be a fixed text written over the alias C; the
  // line's key travels as a parameter.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT C.idCuota FROM OrdenServiciosDetalleCuotas C WHERE "
                                       "C.idOrdenServicioDetalle = ? AND ") +
                            condicion,
                        {linea(indice).idOrdenServicioDetalle}, {.avisarError = false})) {
    motivo_ = QStringLiteral("No se pudieron leer las cuotas del renglón: ") + db_.UltimoError().text();
    return false;
  }
  return !rs.Eof();
}

static QString encabezadoGuardia(const typeLineaServicio& l) {
  return QStringLiteral("Este servicio ") + l.idItem + QStringLiteral(": ") + l.Descripcion;
}

// Passes when the collection is unbound, since only stored instalments can be paid. A query that
// fails blocks the edit just as a paid instalment does.
bool clsRenglonServicio::VerificarCuotasAbonadas(qint32 indice) {
  motivo_.clear();
  if (!vinculo_ || !indiceValido(indice)) return true;
  if (hayCuotaSegun(indice, QStringLiteral("(C.idVenta IS NOT NULL OR C.idMovimientoCuenta IS NOT NULL)")))
    return avisar(encabezadoGuardia(linea(indice)) + TextoCuotasAbonadas());
  return motivo_.isEmpty() ? true : avisar(motivo_);
}

bool clsRenglonServicio::VerificarCuotasCubiertas(qint32 indice) {
  motivo_.clear();
  if (!vinculo_ || !indiceValido(indice) || !hayCoberturas(db_)) return true;
  if (hayCuotaSegun(indice, QStringLiteral("EXISTS (SELECT 1 FROM AseguradorasClaves A WHERE A.idCuota = "
                                           "C.OrdenServiciosDetalleCuotas)")))
    return avisar(encabezadoGuardia(linea(indice)) + TextoCuotasCubiertas());
  return motivo_.isEmpty() ? true : avisar(motivo_);
}

// With a permission of 1 or more, a billed instalment does not refuse outright: the answer is
// whether someone authorizes it, and autorizadoPor is handed over for the name. Below 1 it is
// refused with a message. autorizadoPor is emptied first, so a name from an earlier call does not
// survive.
bool clsRenglonServicio::VerificarCuotasFacturadas(qint32 indice, qint32 permiso, QString& autorizadoPor) {
  motivo_.clear();
  autorizadoPor.clear();
  if (!vinculo_ || !indiceValido(indice)) return true;
  if (!hayCuotaSegun(indice, QStringLiteral("C.idVenta IS NOT NULL")))
    return motivo_.isEmpty() ? true : avisar(motivo_);
  if (permiso >= 1) return entorno_->PermisoAutorizado(permiso, autorizadoPor);
  return avisar(encabezadoGuardia(linea(indice)) + TextoCuotasFacturadas());
}

// The collection's entries, their editing and the entry window.
#include "seriales/clsRenglonSeriales.h"

#include <QCoreApplication>

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/IFabricaVentanaSeriales.h"

namespace {

// Keeps the in-memory serial entries of one document and drives the entry window that edits and
// checks them. Entries are numbered from 1 and found through UbicarRenglon by line number, so
// several entries can share one line. MostrarFormSeriales copies them into the window in order and
// copies them back by the same index only when the window was accepted; LoopSerialesValidados
// repeats that until the lines are complete or correction is refused. renglones_, trasladoFijado_
// and the keys of pendiente_ describe the same entries and have to grow, shrink and shift
// together.
QString titulo() { return QCoreApplication::applicationName(); }

}  // namespace

clsRenglonSeriales::clsRenglonSeriales() : clsRenglonSeriales(Servicio<IFabricaVentanaSeriales>()->Crear()) {}

// A null window is accepted here, which is why the other methods test ventana_ before using it.
// Limpiar also empties a window that was handed in with content.
clsRenglonSeriales::clsRenglonSeriales(std::unique_ptr<IVentanaSeriales> ventana) : ventana_(std::move(ventana)) {
  db_ = Core::BaseDatosAplicacion();
  Limpiar();
}

clsRenglonSeriales::~clsRenglonSeriales() {
  // The window goes with the collection: a stock check's saved serials are
  // settled now.
  if (ventana_) ventana_->LimpiarGuardados();
}

// ---------------------------------------------------------------- state

void clsRenglonSeriales::NumeroRenglones(qint32 n) {
  // A negative count is taken as 0. Keys of pendiente_ are entry indices from 1, so going from 5
  // entries to 3 drops what was kept aside under 4 and 5.
  n = qMax(0, n);
  renglones_.resize(n);
  trasladoFijado_.resize(n);
  if (ultimoAgregado_ > n) ultimoAgregado_ = n;
  for (auto it = pendiente_.begin(); it != pendiente_.end();)
    it = it.key() > n ? pendiente_.erase(it) : std::next(it);
}

// The builder given explicitly wins over the database's own; with neither, the result is null and
// callers must allow for it.
const clsSQLSyntaxEngine* clsRenglonSeriales::ClaseSQL() const {
  if (sql_) return sql_;
  return db_ ? &db_->Sintaxis() : nullptr;
}

void clsRenglonSeriales::OrigenFormulario(qint32 v) {
  origen_ = v;
  if (ventana_) ventana_->OrigenFormulario(v);
}

void clsRenglonSeriales::EstablecerInventarioUsuario(const QString& inventario, const QString& usuario) {
  inventario_ = inventario;
  usuario_ = usuario;
}

// Without an inventory of its own, the collection asks the company service on every call, so the
// answer follows the session instead of being fixed at construction.
QString clsRenglonSeriales::inventario() const {
  if (!inventario_.isEmpty()) return inventario_;
  return Servicio<ServiciosCompania>()->DatosCompania().Inv;
}

QString clsRenglonSeriales::usuario() const { return usuario_.isEmpty() ? UsuarioActual::nombre() : usuario_; }

// The order is the database given, then the application's, then ClaseDB. At least one of the three
// must be set, because the last is dereferenced without a test.
clsDB& clsRenglonSeriales::principal() const {
  if (principal_) return *principal_;
  if (clsDB* app = Core::BaseDatosAplicacion()) return *app;
  return *db_;
}

const typeRenglonSeriales& clsRenglonSeriales::Renglon(qint32 indice) const {
  if (indice < 1 || indice > NumeroRenglones()) throw std::out_of_range("clsRenglonSeriales: no existe la entrada");
  return renglones_[indice - 1];
}

typeRenglonSeriales& clsRenglonSeriales::renglon(qint32 indice) {
  if (indice < 1 || indice > NumeroRenglones()) throw std::out_of_range("clsRenglonSeriales: no existe la entrada");
  return renglones_[indice - 1];
}

// Records the reason and returns false, so a failing method can leave with a single return
// statement.
bool clsRenglonSeriales::falla(const QString& que) {
  motivo_ = que;
  return false;
}

// No database counts as no open transaction.
bool clsRenglonSeriales::hayTransaccionAbierta() const { return db_ && db_->NivelTransaccion() > 0; }

// Completo is a stored flag, not computed on reading, so each change to an entry's serials or
// required quantity made here has to be followed by this call.
void clsRenglonSeriales::recalcularCompleto(typeRenglonSeriales& r) const {
  r.Completo = typeRenglonSeriales::SerialesCompletos(r);
}

// ---------------------------------------------------------------- lines

void clsRenglonSeriales::EstablecerDBSQL(clsDB* cDB, clsSQLSyntaxEngine* cSQL) {
  db_ = cDB;
  sql_ = cSQL;
  if (ventana_) ventana_->EstablecerDBSQL(cDB, cSQL);
}

bool clsRenglonSeriales::AgregarRenglon(const QString& vidItem, qint32 vRenglon, const QString& Descripcion,
                                        qint32 Cantidad, const QString& Deposito, const QString& NuevoSerial,
                                        bool EsComponente) {
  typeRenglonSeriales r;
  // The required count is the size of the quantity without its sign: a quantity of -3 asks for 3
  // serials while Cantidad stays -3.
  r.Renglon = vRenglon;
  r.idItem = vidItem;
  r.CantidadRequerida = qAbs(Cantidad);
  r.Cantidad = Cantidad;
  r.Descripcion = Descripcion;
  r.Deposito = Deposito;
  r.EsComponente = EsComponente;
  renglones_.push_back(r);
  trasladoFijado_.push_back(false);
  ultimoAgregado_ = NumeroRenglones();
  if (!NuevoSerial.isEmpty()) {
    QString serial = NuevoSerial;
    // The window upper-cases and empties the text it is given, so it works on a copy and the
    // caller's serial stays intact.
    MostrarFormSeriales(true, ultimoAgregado_, serial, false);
  }
  return true;
}

qint32 clsRenglonSeriales::UbicarRenglon(qint32 Renglon, qint32 ComenzarDesde, const QString& idItemC) const {
  // A start below 1 is raised to 1, and a start past the last entry finds nothing. The 0 returned
  // then can't be confused with an index, since indices begin at 1.
  for (qint32 i = qMax(1, ComenzarDesde); i <= NumeroRenglones(); ++i) {
    const typeRenglonSeriales& r = renglones_[i - 1];
    if (r.Renglon != Renglon) continue;
    if (!idItemC.isEmpty() && r.idItem.compare(idItemC, Qt::CaseInsensitive) != 0) continue;
    return i;
  }
  return 0;
}

// The index must exist. Removing entry 2 turns what was kept aside for entry 3 into that of entry
// 2, while entry 1 keeps its own; without the shift, AdoptarGuardado would have the wrong index
// for every later entry.
void clsRenglonSeriales::quitarIndice(qint32 indice) {
  renglones_.removeAt(indice - 1);
  trasladoFijado_.removeAt(indice - 1);
  // What a store kept aside follows its entry.
  QHash<qint32, typeRenglonSeriales> movidos;
  for (auto it = pendiente_.cbegin(); it != pendiente_.cend(); ++it) {
    if (it.key() == indice) continue;
    movidos.insert(it.key() > indice ? it.key() - 1 : it.key(), it.value());
  }
  pendiente_ = std::move(movidos);
  if (ultimoAgregado_ >= indice) ultimoAgregado_ = qMax(0, ultimoAgregado_ - 1);
}

bool clsRenglonSeriales::QuitarRenglon(qint32 Renglon) {
  if (renglones_.isEmpty()) return true;
  bool quitado = false;
  // The search starts again from the first entry after each removal, because the entries behind
  // the removed one have moved down by one.
  for (qint32 i = UbicarRenglon(Renglon); i > 0; i = UbicarRenglon(Renglon)) {
    quitarIndice(i);
    quitado = true;
  }
  return quitado;
}

void clsRenglonSeriales::EditarRenglon(qint32 Renglon, qint32 Cant, const QString& Deposito,
                                       const QString& NuevoSerial, bool QuitarNumeroMI, const QString& idItemC) {
  const qint32 i = UbicarRenglon(Renglon, 1, idItemC);
  if (i == 0) return;
  typeRenglonSeriales& r = renglones_[i - 1];
  r.Cantidad = Cant;
  const bool otroDeposito = r.Deposito != Deposito;
  r.Deposito = Deposito;
  // Clearing the ledger row and the cycles makes the entry look as if it had not been stored yet.
  if (QuitarNumeroMI) {
    r.idMovimientoInventario = 0;
    for (typeSerial& s : r.Seriales) s.idCiclo = 0;
  }
  bool agregar = false;
  if (qAbs(Cant) != r.CantidadRequerida) {
    // The serial read with the item is entered only when the line grows by exactly one. Going from
    // 2 to 3 adds it; going from 2 to 4, or down to 1, changes the required quantity and leaves
    // the serial out.
    agregar = qAbs(Cant) == r.CantidadRequerida + 1 && !NuevoSerial.isEmpty();
    r.CantidadRequerida = qAbs(Cant);
    // A shrunk line keeps its serials but is complete only once the
    // surplus is taken off.
    recalcularCompleto(r);
  }
  // Each serial carries its own warehouse, so the new one has to be copied down to them as well.
  if (otroDeposito)
    for (typeSerial& s : r.Seriales) s.Deposito = Deposito;
  if (agregar) {
    QString serial = NuevoSerial;
    MostrarFormSeriales(true, i, serial, false);
  }
}

// What a store kept aside is dropped too, so calling this between a store and AdoptarGuardado
// loses the ids that store obtained.
void clsRenglonSeriales::Limpiar() {
  renglones_.clear();
  trasladoFijado_.clear();
  pendiente_.clear();
  pendientePreguntar_ = false;
  ultimoAgregado_ = 0;
  soloLectura_ = false;
  modoEdicion_ = false;
  if (ventana_) ventana_->Limpiar();
}

bool clsRenglonSeriales::MostrarFormSeriales(bool AvisarSiNoHay, qint32 NuevoSerialRenglon, QString& NuevoSerial,
                                             bool SoloParaVerificar) {
  motivo_.clear();
  if (renglones_.isEmpty()) {
    if (AvisarSiNoHay)
      ServicioMensajes::MsgBox(QStringLiteral("No hay artículos que requieran la introducción de seriales."),
                               vb::Exclamation, titulo());
    return true;
  }
  if (!ventana_)
    return falla(QStringLiteral("La ventana de seriales no está disponible en esta instalación."));
  // The window may ask (a serial in another warehouse, its data form), and
  // nothing is asked while the document's transaction is open.
  if (hayTransaccionAbierta() && !(SoloParaVerificar && NuevoSerialRenglon < 1))
    return falla(QStringLiteral("Los seriales no se pueden editar mientras se guarda el documento."));

  IVentanaSeriales& v = *ventana_;
  // The window is emptied and refilled in entry order, so its item i is entry i. DevolverItem and
  // renglonActual below depend on that match.
  v.Limpiar();
  v.ExigirMascara(exigirMascara_);
  for (const typeRenglonSeriales& r : renglones_) v.AgregarItem(r);
  // On a database that is not the primary one the window is read-only whatever the collection's
  // own flag says.
  v.SoloLectura(soloLectura_ || (db_ && !db_->EsPrimaria()));
  v.PrepararForm();
  // The answer starts as refused, so only an acceptance made during this call counts.
  v.Acepto(false);
  if (NuevoSerialRenglon < 1) {
    if (SoloParaVerificar) {
      v.RefrescarEstadoSeriales();
      // A re-check counts as accepted, which is what brings the refreshed state back into the
      // entries.
      v.Acepto(true);
    } else {
      v.Mostrar();
    }
  } else {
    v.renglonActual(NuevoSerialRenglon);
    QString texto = NuevoSerial.toUpper();
    v.AgregarNuevoSerial(texto, false, false, false);
    // The caller's text is emptied whatever the window did with the serial.
    NuevoSerial.clear();
    v.Acepto(true);
  }
  // The answer and the items must be read before the window is emptied below.
  const bool acepto = v.Acepto();
  if (acepto)
    for (qint32 i = 1; i <= NumeroRenglones(); ++i) v.DevolverItem(i, renglones_[i - 1]);
  v.Limpiar();
  return acepto;
}

bool clsRenglonSeriales::LoopSerialesValidados(bool NoCorregirSerialesErroneos) {
  if (renglones_.isEmpty()) return true;
  QString ninguno;
  // A missing window ends here with false, so ventana_ can be used without a test in the rest of
  // the method.
  if (!MostrarFormSeriales(false, 0, ninguno, true)) return false;
  // With this permission the document passes even if lines lack serials.
  if (ventana_->PermisoRequerirSerial()) return true;
  // The bypass permission is consulted only from the second pass on, once the lines have been
  // found incomplete.
  const auto completos = [this](bool bypass) {
    if (bypass && ventana_->PermisoByPassVerificar()) return true;
    for (const typeRenglonSeriales& r : renglones_)
      if (!r.Completo) return false;
    return true;
  };
  bool correccionNegada = false;
  bool bypass = false;
  for (;;) {
    if (completos(bypass)) break;
    if (correccionNegada) break;
    bypass = true;
    // Nobody is asked while the document's transaction is open: the lines
    // stay incomplete.
    if (hayTransaccionAbierta()) {
      correccionNegada = true;
      break;
    }
    // The window is read-only on such a database, so it is offered only to show the details, and
    // the result is a refusal either way.
    if (db_ && !db_->EsPrimaria()) {
      const int r = ServicioMensajes::MsgBox(QStringLiteral("No se pudo validar los seriales en la Base de Datos ") +
                                                 db_->NombreClase() +
                                                 QStringLiteral("\n\nPara ver los detalles haga click en Aceptar"),
                                             vb::OKCancel | vb::Exclamation, titulo());
      if (r == vb::OK) MostrarFormSeriales(false, 0, ninguno, false);
      correccionNegada = true;
      break;
    }
    if (NoCorregirSerialesErroneos) {
      correccionNegada = true;
      continue;
    }
    // Accepting the window leads to another check, so a line still incomplete brings it up again;
    // cancelling ends the loop.
    correccionNegada = !MostrarFormSeriales(false, 0, ninguno, false);
  }
  // A more specific reason left by MostrarFormSeriales is kept.
  if (correccionNegada && motivo_.isEmpty())
    motivo_ = QStringLiteral("Necesita validar primero los seriales antes de continuar");
  return !correccionNegada;
}

void clsRenglonSeriales::LimpiarCodigoCiclo() {
  for (typeRenglonSeriales& r : renglones_)
    for (typeSerial& s : r.Seriales) s.idCiclo = 0;
}

void clsRenglonSeriales::CambiarRenglonItem(qint32 RenglonAnterior, qint32 RenglonNuevo) {
  if (RenglonAnterior == RenglonNuevo) return;
  for (typeRenglonSeriales& r : renglones_)
    if (r.Renglon == RenglonAnterior) r.Renglon = RenglonNuevo;
}

void clsRenglonSeriales::BlanquearSeriales() {
  for (typeRenglonSeriales& r : renglones_) {
    r.RedimensionarSeriales(0);
    recalcularCompleto(r);
  }
}

void clsRenglonSeriales::EstablecerDepositoTraslado(qint32 RenglonOrigen, const QString& Deposito) {
  // Every component of a composite line moves with it.
  for (qint32 i = 1; i <= NumeroRenglones(); ++i) {
    typeRenglonSeriales& r = renglones_[i - 1];
    if (r.Renglon != RenglonOrigen) continue;
    // A second target before the undo keeps the source the line came from.
    if (!trasladoFijado_[i - 1]) r.DepositoAnterior = r.Deposito;
    r.Deposito = Deposito;
    trasladoFijado_[i - 1] = true;
  }
}

void clsRenglonSeriales::DeshacerDepositoTraslado() {
  for (qint32 i = 1; i <= NumeroRenglones(); ++i) {
    // The flag decides, not DepositoAnterior, so an entry whose earlier warehouse was empty is
    // restored as well.
    if (!trasladoFijado_[i - 1]) continue;
    typeRenglonSeriales& r = renglones_[i - 1];
    r.Deposito = r.DepositoAnterior;
    r.DepositoAnterior.clear();
    trasladoFijado_[i - 1] = false;
  }
}

QString clsRenglonSeriales::DescripcionSeriales(qint32 Renglon, qint32 SoloSerialIndice) const {
  const qint32 i = UbicarRenglon(Renglon);
  if (i == 0) return {};
  const typeRenglonSeriales& r = renglones_[i - 1];
  // An index above the quantity gives an empty text. Index 0 lists the serials from the first on,
  // and a positive index gives that one alone.
  if (r.Cantidad < SoloSerialIndice) return {};
  QString texto;
  for (qint32 k = qMax(1, SoloSerialIndice); k <= r.Cantidad; ++k) {
    // The quantity may exceed the serials present: with 3 units and 2 serials the text stops after
    // the second.
    if (k > r.CantidadSeriales()) break;
    const typeSerial& s = r.Slot(k);
    texto += s.Serial + QLatin1Char(' ') + s.Hex + QLatin1Char(' ');
    if (SoloSerialIndice > 0) break;
  }
  return texto.trimmed();
}

// Only the first entry of the line is counted. When there is none, both outputs keep the values
// the caller gave them.
bool clsRenglonSeriales::TotalSerialesIngresados(qint32 Renglon, qint32& Total, qint32& Ingresado) const {
  const qint32 i = UbicarRenglon(Renglon);
  if (i == 0) return false;
  const typeRenglonSeriales& r = renglones_[i - 1];
  Total = r.CantidadRequerida;
  // A complete entry reports its required quantity, so both figures agree; an incomplete one
  // reports the serials it holds.
  Ingresado = r.Completo ? r.CantidadRequerida : r.CantidadSeriales();
  return true;
}

QString clsRenglonSeriales::Serial(qint32 Renglon, qint32 PunteroSerial) const {
  const qint32 i = UbicarRenglon(Renglon);
  if (i == 0) return {};
  const typeRenglonSeriales& r = renglones_[i - 1];
  // Serials of an incomplete entry are withheld, so an empty answer can mean that the line isn't
  // finished as well as that the position doesn't exist.
  if (!r.Completo || PunteroSerial < 1 || PunteroSerial > r.CantidadSeriales()) return {};
  return r.Slot(PunteroSerial).Serial;
}

// Makes the quantity follow the serials, the reverse of EditarRenglon: an entry that asked for 5
// and holds 3 ends with both quantities at 3.
qint32 clsRenglonSeriales::ContarCantidadReal(qint32 Renglon) {
  const qint32 i = UbicarRenglon(Renglon);
  if (i == 0) return 0;
  typeRenglonSeriales& r = renglones_[i - 1];
  r.Cantidad = r.CantidadRequerida = r.CantidadSeriales();
  recalcularCompleto(r);
  return r.Cantidad;
}

// Adds the serial directly, without the window and its checks. The quantities stay as they are;
// only Completo is worked out again.
bool clsRenglonSeriales::InsertarSerial(qint32 Renglon, const QString& NuevoSerial, const QString& Deposito,
                                        const QStringList& Alternos) {
  const qint32 i = UbicarRenglon(Renglon);
  if (i == 0) return falla(QStringLiteral("El renglón %1 no tiene seriales.").arg(Renglon));
  typeRenglonSeriales& r = renglones_[i - 1];
  typeSerial s;
  s.Serial = NuevoSerial;
  s.Hex = Core::ESNDecimalAHexadecimal(NuevoSerial);
  s.Deposito = Deposito;
  if (!Alternos.isEmpty()) {
    s.Alternos = Alternos;
    s.NumeroAlternos = static_cast<qint32>(Alternos.size());
  }
  r.Seriales.push_back(s);
  recalcularCompleto(r);
  return true;
}

bool clsRenglonSeriales::EstablecerAlternos(qint32 Renglon, const QString& Serial, const QStringList& Alternos) {
  const qint32 i = UbicarRenglon(Renglon);
  if (i == 0) return false;
  typeRenglonSeriales& r = renglones_[i - 1];
  // Only the first matching serial is changed. An empty list removes its alternates and sets their
  // count to 0.
  for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) {
    typeSerial& s = r.Slot(k);
    if (s.Serial.compare(Serial, Qt::CaseInsensitive) != 0) continue;
    s.Alternos = Alternos;
    s.NumeroAlternos = static_cast<qint32>(Alternos.size());
    return true;
  }
  return false;
}

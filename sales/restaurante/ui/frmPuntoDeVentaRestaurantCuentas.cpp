// Opening and creating the accounts of the accounts window: who may, which
// account is meant, which waiter and table it gets, and the hand-over to
// the touch point of sale.
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>

#include "clsDB.h"
#include "clsRecordset.h"
#include "restaurante/AmbientesRestaurante.h"
#include "restaurante/AperturaMesa.h"
#include "restaurante/ConsultaCuentasAbiertas.h"
#include "restaurante/ui/ModeloCuentasAbiertas.h"
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"

// The busy flag spans the whole creation, so that RefrescarTodo skips its turn while the touch
// window is up. The closing refresh is left out once cerrando_ is set, because a waiter's window
// has by then hidden itself and waits to be deleted.
void frmPuntoDeVentaRestaurant::NuevaCuenta() {
  ocupadoAccion_ = true;
  CrearCuentaNueva(false);
  ocupadoAccion_ = false;
  if (!cerrando_) RefrescarVista();
}

// Runs the checks in order: ambient, right to its kind, right to create, table. With pruebaSeca it
// stops after them and returns true without opening anything. Their refusals are then silent, yet
// a table ambient still switches the view to the map.
bool frmPuntoDeVentaRestaurant::CrearCuentaNueva(bool pruebaSeca) {
  const QString ambiente = AmbienteSeleccionado(true);
  if (ambiente.isEmpty()) return false;
  if (!AmbientePermitido(ambiente, !pruebaSeca)) return false;
  if (entorno_.Mesero.isEmpty() && !p477_) {
    if (!pruebaSeca)
      avisar(QStringLiteral("No está autorizado a crear una nueva cuenta si no está identificado como vendedor."));
    return false;
  }
  // A table ambient: the table is clicked on the map.
  if (AmbienteRequiereMesa(!pruebaSeca)) return false;
  if (pruebaSeca) return true;
  qint32 existente = 0;
  // The number comes back through existente only when the chosen customer already has an open
  // account in this ambient. With 57 returned, account 57 is opened in mode 1 and the result is
  // false, since nothing new was created.
  mostrarPuntoDeVenta(0, 0, QString(), false, &existente);
  if (existente == 0) return true;
  ocupadoCuenta_ = true;
  AbrirCuenta(existente, 1);
  ocupadoCuenta_ = false;
  return false;
}

// True means the caller must stop: either no ambient is selected, or the selected one is of kind 2
// and its accounts begin from a click on the map.
bool frmPuntoDeVentaRestaurant::AmbienteRequiereMesa(bool avisarSinMesa) {
  const QString ambiente = AmbienteSeleccionado(true);
  if (ambiente.isEmpty()) return true;
  clsRecordset rs;
  if (!db()->AbrirRsParam(rs, QStringLiteral("SELECT idAmbiente FROM Ambientes WHERE Tipo = 2 AND idAmbiente = ?"),
                          {ambiente}, {.soloAvance = true}) ||
      rs.Eof())
    return false;
  MostrarVista(VistaMapa);
  if (avisarSinMesa) avisar(QStringLiteral("Favor seleccione una mesa para abrir una cuenta en este ambiente"));
  return true;
}

// The right depends on the ambient's kind, used as an index into the six flags of permisoTipo_. A
// null kind counts as 0; a kind outside 0 to 5, an unknown ambient or a failed read is refused.
// The range test must stay ahead of the indexing.
bool frmPuntoDeVentaRestaurant::AmbientePermitido(const QString& ambiente, bool avisarNo) {
  clsRecordset rs;
  bool ok = false;
  if (db()->AbrirRsParam(rs, QStringLiteral("SELECT Tipo FROM Ambientes WHERE idAmbiente = ?"), {ambiente},
                         {.soloAvance = true}) &&
      !rs.Eof()) {
    const qint32 t = rs.EsNulo(QStringLiteral("Tipo")) ? 0 : rs.Entero(QStringLiteral("Tipo"));
    ok = t >= 0 && t <= 5 && permisoTipo_[static_cast<size_t>(t)];
  }
  if (!ok && avisarNo) avisar(QStringLiteral("No tiene acceso a las cuentas de este ambiente: ") + ambiente);
  return ok;
}

// Decides between an open account of the table and a new one. Without a waiter login the user
// chooses among the accounts; with one, the waiter's own account is taken directly. When elegida
// stays 0, a new account is begun on this table.
void frmPuntoDeVentaRestaurant::AbrirMesa(const QString& mesa) {
  ocupadoMesa_ = true;
  // Clears the busy flag on each of the many returns below. It holds a reference to a member,
  // which works after cerrarTrasUso too, because the window is deleted later and not on the spot.
  struct Fin {
    bool& f;
    ~Fin() { f = false; }
  } fin{ocupadoMesa_};
  const QString ambiente = AmbienteSeleccionado(true);
  if (ambiente.isEmpty()) return;
  const clsSQLSyntaxEngine& s = db()->Sintaxis();
  qint32 elegida = 0;
  ConsultaCuentasAbiertas::Filtro f;
  f.Ambiente = ambiente;
  f.Mesa = mesa;
  if (entorno_.Mesero.isEmpty()) {
    // The table's accounts to choose from; no choice begins another one. A
    // free table has none to choose: its new account opens at once.
    const QString cuentas = ConsultaCuentasAbiertas::SQL(s, f, true);
    bool leida = false;
    const bool hay = db()->HayRegistrosSQL(cuentas, &leida);
    // A failed read must not pass for a free table, or a second account could be begun on an
    // occupied one.
    if (!leida) return;
    if (hay) {
      QString clave;
      elegirCuenta_(cuentas + QStringLiteral(" ORDER BY V.idVenta"), clave);
      // A cancelled choice leaves the key empty, which converts to 0 and so leads on to a new
      // account.
      elegida = clave.toInt();
    }
  } else {
    f.Usuario = entorno_.Mesero;
    f.todasLasCuentas = p483_;
    clsRecordset rs;
    if (!db()->AbrirRs(rs, ConsultaCuentasAbiertas::SQL(s, f, false) + QStringLiteral(" ORDER BY V.idVenta"),
                       {.soloAvance = true}))
      return;
    // The last row wins, and rows come in ascending number: with accounts 812 and 815 on the
    // table, 815 is opened.
    for (; !rs.Eof(); rs.MoveNext()) elegida = rs.Entero(QStringLiteral("idVenta"));
    if (elegida == 0) {
      // Nothing was found for this waiter, so the same question is asked without the user. A row
      // now means the table is held by somebody else's account, and no new one may begin there.
      ConsultaCuentasAbiertas::Filtro otro = f;
      otro.Usuario.clear();
      if (db()->HayRegistrosSQL(ConsultaCuentasAbiertas::SQL(s, otro, true))) {
        avisar(QStringLiteral("Esta mesa no se encuentra disponible"));
        return;
      }
    }
  }
  if (elegida > 0) {
    AbrirCuenta(elegida, 1);
    return;
  }
  if (entorno_.Mesero.isEmpty() && !p477_) {
    avisar(QStringLiteral("No está autorizado a realizar esta acción."));
    return;
  }
  mostrarPuntoDeVenta(0, 0, mesa, false, nullptr);
}

// Rechecks the account from its own row, whichever way the user reached it. The ambient tested is
// the one stored with the account, not the selected tab. An annulled account is reported; one that
// is missing, completed, no longer a draft or another waiter's is left closed without a message.
void frmPuntoDeVentaRestaurant::AbrirCuenta(qint32 numero, qint32 modo) {
  clsRecordset rs;
  if (!db()->AbrirRsParam(rs,
                          QStringLiteral("SELECT idVenta, VentaRealizada, Anulado, Borrador, idUsuario, Ambiente FROM "
                                         "Ventas WHERE idVenta = ?"),
                          {numero}, {.soloAvance = true}) ||
      rs.Eof())
    return;
  if (rs.Logico(QStringLiteral("Anulado"))) {
    avisar(QStringLiteral("Esta cuenta está anulada. No se tiene acceso a la misma"));
    return;
  }
  const QString ambiente = rs.Texto(QStringLiteral("Ambiente"));
  if (ambiente.isEmpty() || !AmbientePermitido(ambiente, true)) return;
  // A waiter login reaches only its own accounts unless p483_ is granted; the codes are compared
  // without regard to case.
  const bool puede = entorno_.Mesero.isEmpty() || p483_ ||
                     entorno_.Mesero.compare(rs.Texto(QStringLiteral("idUsuario")), Qt::CaseInsensitive) == 0;
  if (puede && rs.Logico(QStringLiteral("Borrador")) && !rs.Logico(QStringLiteral("VentaRealizada")))
    mostrarPuntoDeVenta(modo, numero, QString(), false, nullptr);
}

void frmPuntoDeVentaRestaurant::AbrirCuentaPorNumero(qint32 numero) {
  if (numero <= 0) return;
  ConsultaCuentasAbiertas::Filtro f;
  f.Ambiente = AmbienteSeleccionado(false);
  f.idVenta = numero;
  // The number must be among the open accounts under the filter of the selected ambient; otherwise
  // nothing happens and no message appears.
  if (!db()->HayRegistrosSQL(ConsultaCuentasAbiertas::SQL(db()->Sintaxis(), f, true))) return;
  ocupadoCuenta_ = true;
  AbrirCuenta(numero, 1);
  ocupadoCuenta_ = false;
}

void frmPuntoDeVentaRestaurant::AbrirFilaSeleccionada() {
  const QModelIndexList filas = lista_->selectionModel()->selectedRows();
  if (filas.size() != 1) return;
  const int fila = filas.front().row();
  // A marked row is not opened, so the marks for combining are not mixed up with opening an
  // account.
  if (modelo_->FilaMarcada(fila)) return;
  const qint32 numero = modelo_->Filas()[static_cast<size_t>(fila)].idVenta;
  ocupadoCuenta_ = true;
  AbrirCuenta(numero, 1);
  ocupadoCuenta_ = false;
  if (!cerrando_) RefrescarVista();
}

// Goes to the point of sale with mode 0 and no table. The true passed as cambio makes
// mostrarPuntoDeVenta take its exchange branch, which asks for neither waiter nor customer.
void frmPuntoDeVentaRestaurant::CambiarArticulo() {
  if (entorno_.ModoArea == 1) {
    avisar(QStringLiteral("No se tiene acceso a esta función"));
    return;
  }
  // The exchange of goods needs the point of sale's own right.
  if (!permiso(kPermisoCambioArticulo)) {
    avisar(QStringLiteral("No está autorizado a realizar esta acción."));
    return;
  }
  const QString ambiente = AmbienteSeleccionado(true);
  if (ambiente.isEmpty() || !AmbientePermitido(ambiente, true)) return;
  mostrarPuntoDeVenta(0, 0, QString(), true, nullptr);
}

// Returns the customer's lowest-numbered open account in the ambient: with 40 and 52 open, 40.
// Zero stands for none and also for a failed read.
qint32 frmPuntoDeVentaRestaurant::cuentaAbiertaCliente(const QString& cliente, const QString& ambiente) {
  ConsultaCuentasAbiertas::Filtro f;
  f.Ambiente = ambiente;
  f.Cliente = cliente;
  clsRecordset rs;
  if (!db()->AbrirRs(rs,
                     ConsultaCuentasAbiertas::SQL(db()->Sintaxis(), f, true) + QStringLiteral(" ORDER BY V.idVenta"),
                     {.soloAvance = true}) ||
      rs.Eof())
    return 0;
  return rs.Entero(QStringLiteral("idVenta"));
}

// Fills the account handed to the touch window. An exchange takes the ambient and the DEF waiter;
// mode 0 gathers what a new account needs; for other modes the number is enough. The result says
// whether the touch window was shown.
bool frmPuntoDeVentaRestaurant::mostrarPuntoDeVenta(qint32 modo, qint32 numero, const QString& mesaDada, bool cambio,
                                                    qint32* existente) {
  if (existente) *existente = 0;
  CuentaTouchRestaurant c;
  c.Modo = modo;
  c.idVenta = numero;
  c.CambioArticulo = cambio;
  c.Permiso481 = p481_;
  c.Permiso486 = p486_;
  c.Permiso480 = p480_;
  c.Permiso615 = p615_;
  if (cambio) {
    c.Ambiente = AmbienteSeleccionado(true);
    if (c.Ambiente.isEmpty()) return false;
    c.Mesero = QStringLiteral("DEF");
  } else if (modo == 0) {
    c.Ambiente = AmbienteSeleccionado(true);
    if (c.Ambiente.isEmpty()) return false;
    c.TipoAmbiente = TipoAmbienteSeleccionado();
    c.Mesa = mesaDada;
    // Kinds 0 and 1 need neither waiter nor table. From kind 2 up the waiter is settled first,
    // because the search for a table below takes the waiter as input.
    if (c.TipoAmbiente >= 2) {
      if (!entorno_.Mesero.isEmpty()) {
        c.Mesero = entorno_.Mesero;
      } else if (c.TipoAmbiente == 4 || c.TipoAmbiente == 5) {
        c.Mesero = QStringLiteral("DEF");
      } else {
        // The waiter who serves the table is asked: the account's waiter is
        // what the waiters' report goes by. Only a user who may work as DEF
        // goes on without choosing.
        c.Mesero = elegirMesero_ ? elegirMesero_() : QString();
        if (c.Mesero.isEmpty() && permiso(kPermisoMeseroDEF)) c.Mesero = QStringLiteral("DEF");
      }
      if (c.Mesero.isEmpty()) {
        avisar(QStringLiteral("Debe seleccionar un vendedor (mesero) para esta nueva cuenta"));
        return false;
      }
      if (c.Mesa.isEmpty()) {
        QString ambiente = c.Ambiente;
        if (!AmbientesRestaurante::AmbienteConMesas(*db(), c.Mesero, ambiente, c.Mesa)) {
          avisar(QStringLiteral("Debe seleccionar primero una Mesa"));
          return false;
        }
      }
    }
    if (c.TipoAmbiente == 4) {
      // A credit account is the customer's: chosen first, and one already
      // open there is opened instead of a second one.
      if (!elegirCliente_ || !elegirCliente_(c.Cliente) || c.Cliente.isEmpty()) {
        if (!entorno_.Mesero.isEmpty()) cerrarTrasUso();
        return false;
      }
      // Returning here skips the closing at the end, so a waiter's window is still there for
      // CrearCuentaNueva to open the account found. That second pass then closes it.
      if (const qint32 n = cuentaAbiertaCliente(c.Cliente, c.Ambiente); n > 0) {
        if (existente) *existente = n;
        return false;
      }
    }
    if (!c.Mesa.isEmpty()) {
      // The table is taken by the account's first save, once the touch
      // window has let the user in: the table's row is locked and nobody
      // else's account may hold it. The loser is told once the transaction
      // is over (the window then does not show).
      c.OcuparMesa = [this](CuentaTouchRestaurant& cuenta, QString& razon) {
        AperturaMesa::Solicitud s;
        s.Ambiente = cuenta.Ambiente;
        s.Mesa = cuenta.Mesa;
        s.idUsuario = cuenta.Mesero;
        s.Estacion = entorno_.Estacion;
        s.RealizadoPor = entorno_.Usuario;
        AperturaMesa::Resultado r;
        if (!AperturaMesa::Abrir(*db(), s, r, razon)) return false;
        cuenta.Modo = 1;
        cuenta.idVenta = r.idVenta;
        cuenta.OcuparMesa = nullptr;
        return true;
      };
    }
  }
  QString razon;
  const bool mostrada = mostrarTouch_ && mostrarTouch_(c, razon);
  if (!mostrada && !razon.isEmpty()) avisar(razon);
  // A waiter's window closes after each use of the point of sale.
  if (!entorno_.Mesero.isEmpty() && (!existente || *existente == 0)) cerrarTrasUso();
  return mostrada;
}

// The flag comes first, since callers up the stack test it before refreshing. Stopping the timer
// prevents further automatic refreshes, and deleteLater keeps the members valid until those
// callers have returned.
void frmPuntoDeVentaRestaurant::cerrarTrasUso() {
  cerrando_ = true;
  timer_->stop();
  hide();
  deleteLater();
}

/*
 * Prepares what a test of the order window needs and lets it script the outside answers. SetUp
 * seeds rows through db(), opens a second connection in estacion_ and installs the editor and the
 * commission estimate in the service registry; TearDown undoes this in a set order. ventana()
 * builds the window on estacion_ and entorno_, while the helpers sql, valor and filas work through
 * db(), so they see what the window has committed and not its open transaction. Tests steer the
 * window through members it shares with them: entorno_, editor_, renglonElegido_ and mensajes_.
 */
#pragma once
// The fixture of the simplified order window: a fresh database with two
// customers (one with two patients), the catalogue items of the lines, the
// clinic's patients table (which the clinic's scripts will bring), the
// window's connection under the daily login on MariaDB (another
// connection to the file on SQLite), a line editor that answers as the
// test scripts it, and the installation's answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "EstacionDiaria.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServidorMariaDB.h"
#include "clsDB.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "ordenes/ui/frmServicioLite.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/clsRenglonServicio.h"

class EntornoLitePrueba : public EntornoClinicaServicios {
 public:
  // Empty grants everything. A number placed here is refused by both Permiso and
  // PermisoAutorizado, also after the window has been created.
  std::set<qint32> negados;
  // A fixed clock, so stored dates can be compared exactly. It is later on the same day than the
  // 09:00 that orden() gives its orders.
  QDateTime ahora{QDate(2026, 5, 4), QTime(10, 15, 30)};

  bool Permiso(qint32 permiso, bool) override { return !negados.count(permiso); }
  bool PermisoAutorizado(qint32 permiso, QString& por) override {
    // The authoriser's name is filled in even when the permission is refused, so the return value
    // is what decides.
    por = QStringLiteral("SUPERVISOR");
    return !negados.count(permiso);
  }
  bool SrvMarcarNuevoAbierto() override { return false; }
  bool ServicioAgendaManual() override { return true; }
  bool CapHistoria() override { return false; }
  bool SrvPermitirGuardarOrdenSinRenglones() override { return false; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  QDateTime FechaHoraServidor() override { return ahora; }
  QString UsuarioActual() override { return QStringLiteral("ana"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
  bool RegistrarEvento(clsDB& db, qint32 tipo, const QString& corto, const QString& descripcion, qint32 numerico,
                       qint32 peligro) override {
    // The values follow the columns and not the parameters: peligro arrives last but is stored
    // fourth. The row goes through the connection received, so it shares whatever transaction the
    // caller has open there. An error is not announced to the user and shows in the result alone.
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, RealizadoPor, Tipo, PeligrosidadEvento, "
                                              "NombreCorto, Descripcion, CodigoRegistroNumerico) VALUES (?, ?, ?, ?, "
                                              "?, ?, ?)"),
                               nullptr, {ahora, QStringLiteral("ANA"), tipo, peligro, corto, descripcion, numerico},
                               {.avisarError = false});
  }
};

// The line editor: each call takes the next scripted answer (none: the
// user cancels).
class EditorGuionado : public IEditorLineaServicio {
 public:
  // Taken from the front, one per call. With {x, nullopt, y} the first call accepts x, the second
  // cancels and the third accepts y.
  std::deque<std::optional<typeLineaServicio>> respuestas;
  int llamadas = 0;
  Preparacion visto;
  bool Disponible() const override { return true; }
  bool Editar(const Preparacion& p, typeLineaServicio& r) override {
    // Counted before looking for an answer, so cancelled calls count too. visto keeps the last
    // request only.
    ++llamadas;
    visto = p;
    if (respuestas.empty()) return false;
    const std::optional<typeLineaServicio> x = respuestas.front();
    respuestas.pop_front();
    // A cancelled edit leaves r as the caller passed it.
    if (!x) return false;
    r = *x;
    return true;
  }
};

// The commissions are worked out elsewhere; here every estimate passes.
class EstimacionAceptadaLite : public IEstimacionComisionServicio {
 public:
  bool EstimarRenglon(clsDB&, const DatosOrdenServicio&, const IRenglonesOrdenServicio&, qint32, bool,
                      QString&) override {
    return true;
  }
};

class PruebaServicioLite : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // Same guard as in any derived SetUp: without a schema the inserts below would add failures
    // that hide the first one.
    if (IsSkipped() || HasFatalFailure()) return;
    // The rate is stored as a fraction: 0.16 turns the price of 100 in linea() into 116.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
        "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    for (const char* c : {"CLI1", "CLI2"})
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                         "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                         "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('%1', 1, 'NOMBRE %1', 0, 0, 0, 0, 0, "
                         "'DEF', 'DEF', 'DEF', 'DEF', 0)")
              .arg(QLatin1String(c)));
    for (const char* p : {"PAC1", "PAC2"})
      sql(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('CLI1', '%1')").arg(QLatin1String(p)));
    for (const char* par : {"REPARA:REPARACION DE EQUIPO", "LIMPIEZA:LIMPIEZA GENERAL", "TORNILLO:TORNILLO 3MM",
                            "CABLE:CABLE HDMI"}) {
      // Each entry is item and description split at the colon, so neither part may contain one.
      const QStringList p = QString::fromLatin1(par).split(u':');
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', '%2')").arg(p[0], p[1]));
    }
    abrirEstacion();
    RegistroServicios::Instalar<IEditorLineaServicio>(editor_);
    RegistroServicios::Instalar<IEstimacionComisionServicio>(std::make_shared<EstimacionAceptadaLite>());
  }
  void TearDown() override {
    RegistroServicios::Retirar<IEditorLineaServicio>();
    RegistroServicios::Retirar<IEstimacionComisionServicio>();
    // estacion_ gives up its connection handle before diaria_ closes that connection, because Qt
    // connections stay in use while a copy of the handle exists. The base TearDown comes last, as
    // db() is still needed for the closing.
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void abrirEstacion() {
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("lite"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // ASSERT_TRUE needs a function returning void and leaves only this one: after a bad statement
  // the test is marked failed but the caller goes on.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    // A failed query and one without rows both give an invalid value, which toInt() turns into 0.
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // One text per row, its columns joined with bars and nulls written as NULL, for example
  // "3|NULL|x". Unlike valor, a query that fails marks the test as failed.
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // The argument follows FROM directly, so it may carry its own WHERE after the table name.
  int cuantas(const QString& consulta) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + consulta).toInt(); }
  bool dicho(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto == texto) return true;
    return false;
  }

  // A stored order with its lines (type, item, quantity, amount with tax).
  struct Renglon {
    qint32 tipo;
    // The quantity and the amount are texts placed unquoted in the SQL, so they must be numeric
    // literals such as "1.5".
    const char* item;
    const char* cant;
    const char* importe;
  };
  qint32 orden(const char* cliente, const char* paciente, const char* descripcion, std::initializer_list<Renglon> r,
               const char* idVenta = nullptr) {
    // A null patient or sale becomes an SQL NULL. The patient is quoted here because the NULL must
    // not be, and idVenta goes in bare, so it has to be a number.
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente, Descripcion, Valido, FechaCreacion, "
                       "idVenta) VALUES ('%1', %2, '%3', 1, '2026-05-04 09:00:00', %4)")
            .arg(QLatin1String(cliente),
                 paciente ? QStringLiteral("'%1'").arg(QLatin1String(paciente)) : QStringLiteral("NULL"),
                 QLatin1String(descripcion), idVenta ? QLatin1String(idVenta) : QLatin1String("NULL")));
    // The highest id is the order just inserted, as long as nothing else adds orders in between.
    const qint32 id = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
    for (const Renglon& x : r)
      sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, MasImpuesto) VALUES (%1, "
                         "%2, '%3', %4, %5)")
              .arg(id)
              .arg(x.tipo)
              .arg(QLatin1String(x.item), QLatin1String(x.cant), QLatin1String(x.importe)));
    return id;
  }

  // A service line as the editor accepts it: price 100 before tax, one
  // server with a role, a single payment.
  static typeLineaServicio linea(const char* item = "REPARA", const char* descripcion = "REPARACION DE EQUIPO",
                                 Monto cant = Monto(1)) {
    typeLineaServicio l;
    l.Tipo = typeLineaServicio::kServicios;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QString::fromLatin1(descripcion);
    l.idLista = QStringLiteral("DEF");
    l.idDeposito = QStringLiteral("DEF");
    l.Cant = cant;
    l.PrecioUnitario = Monto(100);
    l.Servidores = {QStringLiteral("TEC1")};
    l.Roles = {QStringLiteral("JEFE")};
    typeCuotaServicio c;
    // The totals grow with the quantity while the unit price stays at 100: for cant 2 the
    // instalment is 200, or 232 with tax. The initial amount takes the figure with tax and must
    // agree with the single instalment.
    c.MontoCuota = Monto(100) * cant;
    c.MontoCuotaMasImpuesto = Monto(116) * cant;
    l.Financiamiento.MontoInicial = c.MontoCuotaMasImpuesto;
    l.Financiamiento.Cuotas = {c};
    return l;
  }

  std::unique_ptr<frmServicioLite> ventana() {
    auto f = std::make_unique<frmServicioLite>(estacion_, entorno_);
    // Reads the member when the window asks, so a test can change the chosen line after creating
    // the window. The hook holds the fixture's pointer, so the window must not outlive it.
    f->elegirRenglon = [this] { return renglonElegido_; };
    return f;
  }
  // Runs f once the next modal window is on screen; the window is closed
  // (and the test failed) when f leaves it shown.
  static void alMostrarModal(std::function<void(QWidget*)> f) {
    // Call it before the action that opens the window, since that action blocks; the timer then
    // runs inside the modal event loop.
    QTimer::singleShot(0, [f = std::move(f)] { intentarModal(f); });
  }
  // One try of alMostrarModal; the next one, if any, carries the steps on
  // (the steps are freed with the last try).
  static void intentarModal(const std::function<void(QWidget*)>& f) {
    if (QWidget* w = QApplication::activeModalWidget()) {
      f(w);
      // A window the steps should have closed does not hold the test.
      if (w->isVisible()) {
        ADD_FAILURE() << "the window is still shown";
        // Hiding a modal dialog ends its event loop, so the blocked call returns and the test can
        // finish with the failure recorded.
        w->hide();
      }
      return;
    }
    // No modal window yet, so it looks again in 10 ms. The steps are captured by copy, because the
    // timer holding the current ones is gone by then.
    QTimer::singleShot(10, [f] { intentarModal(f); });
  }

  clsDB estacion_;
  EstacionDiaria diaria_;
  // Shared with the windows, so changing negados or ahora here changes what an open window is
  // told.
  std::shared_ptr<EntornoLitePrueba> entorno_ = std::make_shared<EntornoLitePrueba>();
  std::shared_ptr<EditorGuionado> editor_ = std::make_shared<EditorGuionado>();
  qint32 renglonElegido_ = 1;
  MensajesGuionados mensajes_;
};

/*
 * Lets a test drive basServicios without screens or people. EntornoOrdenesPrueba answers from
 * plain fields what an operation asks, VentanaPrueba plays the window and counts what is done to
 * it, and PruebaOrdenesServicio joins both to the two connections. SetUp has to store the order
 * first, because ventana(), columna() and eventos() work on idOrden_. A test then scripts the
 * answers, opens its windows, runs an operation, and compares the rows, the messages and the
 * header the window holds. operaciones() gives the same entorno_ to either station, so answers and
 * collected mails are shared between them.
 */
#pragma once
// The fixture of the shared order operations: a fresh database with a
// customer whose phone gives a mobile number, one stored order with a
// service line and a reference; order windows that hold what a window
// holds (the header with its stamp, the rights) and reload from their own
// connection; a second station on its own connection (the daily login on
// MariaDB, which may only touch rows; another connection to the file on
// SQLite); and the installation's answers scripted.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "EstacionDiaria.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServidorMariaDB.h"
#include "clsDB.h"
#include "fichas/ArgumentosAbrirFicha.h"
#include "ordenes/AvisoCorreoServicio.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/basServicios.h"

// The fields are read when the call comes, so a test may change an answer between two operations
// of the same service.
class EntornoOrdenesPrueba : public EntornoServicios {
 public:
  bool agendaManual = true;
  bool permisoEliminar = true;
  qint32 estadoElegido = 0;  // 0: the pick is cancelled
  int listasPedidas = 0;
  QString textoTecleado;     // empty: the prompt is cancelled
  std::vector<AvisoCorreoServicio> correos;
  // A clock that stands still: an event's stored date can be compared exactly with it.
  QDateTime ahora{QDate(2026, 5, 4), QTime(10, 15, 30)};

  bool Permiso(qint32, bool) override { return true; }
  // SUPERVISOR is handed back even with a refusal, so por alone does not tell that the right was
  // given.
  bool PermisoAutorizado(qint32 permiso, QString& por) override {
    por = QStringLiteral("SUPERVISOR");
    return permiso != basServicios::kPermisoEliminar || permisoEliminar;
  }
  // Called once when an operation has asked everything and is about to
  // write: another station may act there.
  std::function<void()> antesDeEscribir;
  bool ServicioAgendaManual() override {
    if (antesDeEscribir) {
      // Moved out and cleared before the call, since the hook may run an operation that comes
      // through here again and would otherwise start itself once more. A moved-from std::function
      // has no specified content, hence the explicit nullptr.
      const std::function<void()> f = std::move(antesDeEscribir);
      antesDeEscribir = nullptr;
      f();
    }
    return agendaManual;
  }
  bool CapHistoria() override { return false; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  QDateTime FechaHoraServidor() override { return ahora; }
  QString UsuarioActual() override { return QStringLiteral("ana"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  // The caller's text is replaced even when the prompt counts as cancelled, and is then empty.
  bool PedirDescripcion(const QString&, QString& texto) override {
    texto = textoTecleado;
    return !texto.isEmpty();
  }
  // A cancelled pick is counted too: listasPedidas tells whether a list was offered, not whether
  // something was chosen.
  bool PedirElementoLista(const QString&, const QString&, const QString&, qint32& clave) override {
    ++listasPedidas;
    clave = estadoElegido;
    return estadoElegido != 0;
  }
  // Writes on the connection it is given, so the row can belong to the caller's transaction.
  // peligro comes last in the signature but fourth among the bound values, following the column
  // list.
  bool RegistrarEvento(clsDB& db, qint32 tipo, const QString& corto, const QString& descripcion, qint32 numerico,
                       qint32 peligro) override {
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, RealizadoPor, Tipo, PeligrosidadEvento, "
                                              "NombreCorto, Descripcion, CodigoRegistroNumerico) VALUES (?, ?, ?, ?, "
                                              "?, ?, ?)"),
                               nullptr, {ahora, QStringLiteral("ANA"), tipo, peligro, corto, descripcion, numerico},
                               {.avisarError = false});
  }
  void EnviarCorreo(const AvisoCorreoServicio& a) override { correos.push_back(a); }
};

// An order window on one connection: it shows the order it last loaded.
class VentanaPrueba : public IVentanaServicio {
 public:
  // Keeps a reference, so the connection must outlive the window. Nothing is loaded until Abrir.
  explicit VentanaPrueba(clsDB& db) : db_(db) {}
  bool Abrir(qint32 id) {
    numero_ = id;
    return ReAbrir(false);
  }
  qint32 NumeroCC() const override { return numero_; }
  bool Agregar() const override { return nueva; }
  typeDatosServicio DatosServicio() const override { return datos; }
  const typePermisosServicio& P() const override { return permisos; }
  // Loads into a local and assigns only on success: when the order is gone, the window keeps its
  // last header with the old stamp. recargas also counts the first load and failed attempts.
  bool ReAbrir(bool = false) override {
    ++recargas;
    if (numero_ <= 0) return false;
    typeDatosServicio d;
    if (!CargarServicio(db_, numero_, d)) return false;
    datos = d;
    return true;
  }
  QString Caption() const override { return QStringLiteral("Servicio"); }
  // Only the number and the header are cleared; codigo, permisos and nueva stay as they were. With
  // the number at 0, a later ReAbrir returns false without a query.
  void LimpiarVentana() override {
    ++limpiezas;
    numero_ = 0;
    datos = typeDatosServicio();
  }
  void PintarLVEventos() override { ++repintados; }
  QString CodigoCliente() const override { return codigo; }
  void CodigoCliente(const QString& c) override { codigo = c; }
  // codigo is overwritten even if elegidoEnBusqueda is empty, so an unscripted search clears the
  // customer's code.
  void AbrirCliente() override {
    ++busquedas;
    codigo = elegidoEnBusqueda;
  }
  // The cards it opened, and what the person did in them.
  void AbrirFicha(const ArgumentosAbrirFicha& a) override {
    // Recorded before the callback runs, so the callback already finds this card in fichas.
    fichas.push_back(a);
    if (alAbrirFicha) alAbrirFicha(a);
  }
  std::vector<ArgumentosAbrirFicha> fichas;
  std::function<void(const ArgumentosAbrirFicha&)> alAbrirFicha;

  typeDatosServicio datos;
  typePermisosServicio permisos = todos();
  bool nueva = false;
  QString codigo;
  QString elegidoEnBusqueda;
  int recargas = 0, limpiezas = 0, repintados = 0, busquedas = 0;

  // Sets these six flags; the rest keep the defaults of typePermisosServicio.
  static typePermisosServicio todos() {
    typePermisosServicio p;
    p.MarcarAbiertos = p.DesmarcarAbiertos = p.MarcarCerrados = p.DesmarcarCerrados = true;
    p.RegistrarEventos = p.Facturar = true;
    return p;
  }

 private:
  clsDB& db_;
  qint32 numero_ = 0;
};

class PruebaOrdenesServicio : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base only leaves the base's own function, so without this
    // check the inserts would run on a database that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, "
        "TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, "
        "FacturarPuertoLibre, Telefonos) VALUES ('CLI1', 1, 'ANA PEREZ', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', "
        "0, '0414-123.45.67')");
    sql("INSERT INTO OrdenServicios (idCliente, idPaciente, Referencia, Valido, FechaCreacion) VALUES ('CLI1', "
        "'PAC1', 'REF-9', 1, '2026-05-04 09:00:00')");
    // The table assigns the number. The highest one is the order just inserted, as no other is
    // being added at this point.
    idOrden_ = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (%1, 2, 'CABLE')").arg(idOrden_));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (%1, 0, 'REPARA')")
            .arg(idOrden_));
    abrirEstacion();
  }
  void TearDown() override {
    // The handle is let go first, because Qt expects none to remain when a connection is removed.
    // The login is closed while db() is still there, before the base tears it down.
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void abrirEstacion() {
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("ordenes"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // Returns void because ASSERT_TRUE demands it. A failure ends this helper, not the test that
  // called it.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  // A failed query, no row and a NULL column all give a null QVariant, which toInt() turns into 0.
  // Use filas when an SQL error has to show.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // One string per row with its columns joined by a bar: 2 and TEC1 give "2|TEC1". A NULL is
  // written as the word NULL to tell it from an empty text.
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
  QVariant columna(const char* nombre) {
    return valor(QStringLiteral("SELECT %1 FROM OrdenServicios WHERE idOrden = %2").arg(QLatin1String(nombre)).arg(idOrden_));
  }
  // Every row the order and what hangs on it own.
  QStringList huella() {
    // Reads the tables whole, with the order's stamp among the columns, so equal results before
    // and after mean that these tables were left as they were.
    QStringList r;
    for (const char* t : {"OrdenServicios", "OrdenServiciosDetalle", "OrdenServiciosDetalleCuotas",
                          "OrdenServiciosEventos", "OrdenServiciosStatusHistorial", "ServiciosAvisosSMS",
                          "AtencionClientePaciente", "Eventos"})
      r << QString::fromLatin1(t) << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    return r;
  }
  int cuantas(const QString& consulta) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + consulta).toInt(); }
  int eventos() { return cuantas(QStringLiteral("OrdenServiciosEventos WHERE idOrden = %1").arg(idOrden_)); }

  // A window on the test's connection and one on the other station's.
  std::unique_ptr<VentanaPrueba> ventana(clsDB& db) {
    // EXPECT_TRUE, because ASSERT_TRUE cannot be used in a function that returns a value. The code
    // is copied by hand since Abrir fills only datos.
    auto v = std::make_unique<VentanaPrueba>(db);
    EXPECT_TRUE(v->Abrir(idOrden_));
    v->codigo = v->datos.idCliente;
    return v;
  }
  basServicios operaciones(clsDB& db) { return basServicios(db, entorno_); }

  // Whether a message with that text was shown.
  bool dicho(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto == texto) return true;
    return false;
  }

  clsDB estacion_;
  std::shared_ptr<EntornoOrdenesPrueba> entorno_ = std::make_shared<EntornoOrdenesPrueba>();
  EstacionDiaria diaria_;
  qint32 idOrden_ = 0;
  MensajesGuionados mensajes_;
};

/*
 * Ties a small set of orders to scripted answers, so that a test can queue what the user would
 * reply, run an action, and compare what was asked, logged, shown and stored. The queues and the
 * record of prompts live in one shared environment that windows on both connections use, and
 * answers are taken from the front in call order. A window shows another connection's write only
 * once it reloads. Orders are addressed by a short name mapped to the generated id. The second
 * connection has nothing behind it until abrirEstacion has run.
 */
#pragma once
// The fixture of the order finder and the order actions: a fresh database
// with six orders of four customers (one customer's code holds a quote and
// a "%", another one differs from it only after the "%"), their open,
// closed, invoiced, financed and home-visit flags, and two invoices; order
// windows that hold what a window holds and reload from their own
// connection; a second station on its own connection (the daily login on
// MariaDB); the installation's answers scripted.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/IVentanaServicio.h"
#include "renglones/clsRenglonServicio.h"

// Every prompt answers what the test queued; an empty queue cancels.
class EntornoBuscadorPrueba : public EntornoServicios {
 public:
  // posicion is the zero-based index of the server to replace: with TEC1 and TEC2 on the line, 1
  // means TEC2.
  struct Eleccion {
    qint32 posicion;
    QString servidor, rol;
  };
  // A constant clock keeps results independent of the moment the tests run.
  QDateTime ahora{QDate(2026, 6, 1), QTime(9, 30)};
  // Everything is granted by default. The object lives for the whole test, so a case that turns
  // one of these off must set it again for the next case.
  bool permisoPrecio = true, permisoClonar = true, respuestaClonar = true;
  std::vector<qint32> permisosPedidos;
  std::vector<QString> preguntas;  // prompts and questions, in order
  std::deque<Monto> montos;
  std::deque<QString> textos;
  std::deque<Eleccion> servidores;
  // Runs once, when the price adjustment reads the server clock: between
  // the early stamp check and the write.
  std::function<void()> antesDeEscribir;

  bool Permiso(qint32, bool) override { return true; }
  // The request is recorded before it is answered, so a refused permission shows up too. Only 524
  // can be refused here, and por is filled in either way.
  bool PermisoAutorizado(qint32 permiso, QString& por) override {
    permisosPedidos.push_back(permiso);
    por = QStringLiteral("SUPERVISOR");
    return permiso != 524 || permisoPrecio;
  }
  // Only 538 can be refused. The expectation pins down that callers ask without having the refusal
  // shown to the user.
  bool PermisoSupervisado(qint32 permiso, bool mostrarNegado, QString& por) override {
    permisosPedidos.push_back(permiso);
    EXPECT_FALSE(mostrarNegado);
    por = QStringLiteral("SUPERVISOR");
    return permiso != 538 || permisoClonar;
  }
  bool Preguntar(const QString& texto, const QString& titulo) override {
    preguntas.push_back(titulo + u':' + texto);
    return respuestaClonar;
  }
  // The proposed amount is recorded before the answer overwrites it, so a prompt opened with zero
  // leaves "message=0". On a cancel the caller's amount is not touched.
  bool PedirMonto(const QString& mensaje, Monto& monto) override {
    preguntas.push_back(mensaje + u'=' + monto.toString());
    if (montos.empty()) return false;
    monto = montos.front();
    montos.pop_front();
    return true;
  }
  // An empty string in the queue is a real answer that blanks the text; only an empty queue means
  // cancelled.
  bool PedirDescripcion(const QString& titulo, QString& texto) override {
    preguntas.push_back(titulo + u'=' + texto);
    if (textos.empty()) return false;
    texto = textos.front();
    textos.pop_front();
    return true;
  }
  // Records the servers the line had when the pick was offered, as in "servidores=TEC1,TEC2". The
  // three output values stay untouched on a cancel.
  bool ElegirServidorServicio(clsDB&, const typeLineaServicio& linea, qint32& posicion, QString& idPersonal,
                              QString& idRol) override {
    preguntas.push_back(QStringLiteral("servidores=") + linea.Servidores.join(u','));
    if (servidores.empty()) return false;
    posicion = servidores.front().posicion;
    idPersonal = servidores.front().servidor;
    idRol = servidores.front().rol;
    servidores.pop_front();
    return true;
  }
  // The hook is moved out and cleared before it runs, because it may start another adjustment that
  // reads this same clock. Left in place, it would call itself again without end.
  QDateTime FechaHoraServidor() override {
    if (antesDeEscribir) {
      const std::function<void()> f = std::move(antesDeEscribir);
      antesDeEscribir = nullptr;
      f();
    }
    return ahora;
  }
  bool CapHistoria() override { return false; }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QString UsuarioActual() override { return QStringLiteral("ana"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
  bool SrvPermitirGuardarOrdenSinRenglones() override { return true; }
};

// The business event log, kept by the test.
class BitacoraBuscador : public ServiciosSeguridad {
 public:
  std::vector<QString> eventos;  // tipo|corto
  // Only type and short text are kept, joined as in "33|SCP"; the other arguments are ignored.
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString&, qint32, const QString&, qint32, clsDB*,
                       const QString&) override {
    eventos.push_back(QString::number(tipo) + u'|' + corto);
    return true;
  }
};

// An order window on one connection with its line collection: it shows
// the order and the lines it last loaded.
class VentanaBuscador : public IVentanaServicio {
 public:
  // The line collection gets the window's own connection, so header and lines are read from the
  // same side when two stations are compared.
  VentanaBuscador(clsDB& db, std::shared_ptr<EntornoBuscadorPrueba> entorno)
      : db_(db), renglones(std::make_unique<clsRenglonServicio>(db, std::move(entorno))) {}
  // Goes through ReAbrir, so opening already counts as one reload. Tests compare recargas with a
  // value taken after opening.
  bool Abrir(qint32 id) {
    numero_ = id;
    return ReAbrir(false);
  }
  qint32 NumeroCC() const override { return numero_; }
  // Reports the flag alone and not whether a number is set, which lets a test turn a loaded order
  // into a new one.
  bool Agregar() const override { return nueva; }
  typeDatosServicio DatosServicio() const override { return datos; }
  const typePermisosServicio& P() const override { return permisos; }
  // Counts every call, failed ones included, and tocado stays true once set. The header is loaded
  // into a local first, so an order that cannot be read leaves the shown one in place.
  bool ReAbrir(bool tocar = false) override {
    ++recargas;
    tocado = tocado || tocar;
    if (numero_ <= 0) return false;
    typeDatosServicio d;
    if (!CargarServicio(db_, numero_, d)) return false;
    datos = d;
    return renglones->CargarRenglones(datos);
  }
  QString Caption() const override { return QStringLiteral("Servicio"); }
  // Resets number and header but leaves the line collection as it is. With the number at 0,
  // ReAbrir returns false until Abrir is called again.
  void LimpiarVentana() override {
    numero_ = 0;
    datos = typeDatosServicio();
  }
  void PintarLVEventos() override { ++repintados; }
  QString CodigoCliente() const override { return datos.idCliente; }
  void CodigoCliente(const QString&) override {}

  typeDatosServicio datos;
  typePermisosServicio permisos = todos();
  bool nueva = false;
  bool tocado = false;
  int recargas = 0, repintados = 0;

  // Turns on just these two rights; the others keep the defaults of the type.
  static typePermisosServicio todos() {
    typePermisosServicio p;
    p.IntercambiarServidores = p.RegistrarEventos = true;
    return p;
  }

 private:
  clsDB& db_;
  qint32 numero_ = 0;

 public:
  std::unique_ptr<clsRenglonServicio> renglones;
};

class PruebaBuscador : public PruebaConEsquema {
 protected:
  // One row of the order table below. A null paciente and a venta of 0 are stored as Null.
  struct Orden {
    const char* nombre;
    const char* cliente;
    const char* paciente;  // null: none
    int aDomicilio, insumosCostoCero, abierto, cerrado;
    int venta;  // 0: none
    int cuotas, desdeVenta;
  };

  // A skip or fatal failure in the base only ends the base's own SetUp, so it has to be checked
  // here before anything is inserted.
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The codes are bound as values, so the quote and the percent sign reach the table literally.
    for (const char* c : {"CLI1", "CLI2", "O'NEIL%", "O'NEILX"})
      ejecutar(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                              "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, "
                              "EsquemaRetencion, idZona, idGrupoCliente, FacturarPuertoLibre) VALUES (?, 1, ?, 0, 0, "
                              "0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"),
               {QString::fromUtf8(c), QStringLiteral("NOMBRE ") + QString::fromUtf8(c)});
    const Orden ordenes[] = {
        {"A", "CLI1", "PAC1", 0, 0, 0, 0, 0, 1, 0},   {"B", "CLI1", nullptr, 1, 1, 1, 0, 0, 0, 0},
        {"C", "O'NEIL%", "PAC1", 0, 0, 1, 1, 0, 1, 0}, {"D", "CLI2", "PAC2", 2, 1, 1, 1, 600, 0, 1},
        {"E", "O'NEILX", "PAC1", 0, 0, 1, 1, 500, 1, 0}, {"F", "CLI1", "PAC2", 0, 0, 0, 0, 0, 1, 0},
    };
    // The counter feeds CodigoDia, Correlativo and the creation date alike: D is fourth, so it
    // gets 4, S-04 and 2026-05-04 09:00. The date pattern has room for one digit only, so it holds
    // up to nine orders.
    int dia = 1;
    for (const Orden& o : ordenes) {
      ejecutar(QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente, Referencia, ADomicilio, "
                              "TieneInsumosCostoCero, Abierto, Cerrado, idVenta, TieneVariasCuotas, DesdeVenta, "
                              "CodigoDia, Correlativo, FechaCreacion, Valido) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, 1)"),
               {QString::fromUtf8(o.cliente),
                o.paciente ? QVariant(QString::fromLatin1(o.paciente)) : QVariant(QMetaType::fromType<QString>()),
                QString::fromLatin1(o.nombre), o.aDomicilio, o.insumosCostoCero, o.abierto, o.cerrado,
                o.venta ? QVariant(o.venta) : QVariant(QMetaType::fromType<int>()), o.cuotas, o.desdeVenta, dia,
                QStringLiteral("S-0") + QString::number(dia), QStringLiteral("2026-05-0%1 09:00:00").arg(dia)});
      // The highest id is the row just inserted, since nothing else inserts orders during the
      // setup.
      const qint32 id = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
      ids_[QString::fromLatin1(o.nombre)] = id;
      nombres_[id] = QString::fromLatin1(o.nombre);
      ++dia;
    }
    // The invoices that orders E (500) and D (600) point to.
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (500, 0, 77)");
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (600, 0, 88)");
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
  }
  // The station lets go of its connection handle before that connection is closed, and the base
  // comes last because closing still needs db(). This also runs after a SetUp that stopped early,
  // which is why the flag guards Cerrar.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    estacion_.Conexion(QSqlDatabase());
    if (estacionAbierta_) diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // The flag is set only after a successful open, so TearDown never closes a station that did not
  // start.
  void abrirEstacion() {
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("buscador"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    estacionAbierta_ = true;
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // A failed ASSERT leaves only this helper; the calling test records the failure and goes on.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Values are bound by position, so the list must follow the order of the placeholders.
  void ejecutar(const QString& s, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  // A failed query and an empty result both give an invalid value, which reads as 0 or an empty
  // string, and the test is not failed here.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // Each row becomes one string with columns joined by a bar. Null is spelled out so that it
  // differs from an empty text: "TEC5|NULL" against "TEC5|".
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
  // The orders a query lists, by their names, in its order.
  QString listadas(const QString& consulta) {
    // The query must return idOrden in its first column. Three rows for A, C and E give "ACE", and
    // an id unknown to the fixture shows as "?".
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      const auto it = nombres_.find(q.value(0).toInt());
      r << (it == nombres_.end() ? QStringLiteral("?") : it->second);
    }
    return r.join(QString());
  }
  // An unknown name throws instead of returning 0.
  qint32 id(const char* nombre) const { return ids_.at(QString::fromLatin1(nombre)); }
  // The column name is spliced into the statement, so pass only literals.
  QVariant columna(qint32 orden, const char* nombre) {
    return valor(QStringLiteral("SELECT %1 FROM OrdenServicios WHERE idOrden = %2").arg(QLatin1String(nombre)).arg(orden));
  }

  // Whether a message with that text was shown.
  bool dicho(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto == texto) return true;
    return false;
  }

  // Has no connection until abrirEstacion gives it one.
  clsDB estacion_;
  EstacionDiaria diaria_;
  bool estacionAbierta_ = false;
  // Filled together with nombres_, its inverse, which listadas uses to turn ids back into names.
  std::map<QString, qint32> ids_;
  std::map<qint32, QString> nombres_;
  // Shared by the windows and actions of both stations, so a queued answer goes to whichever
  // prompt asks first.
  std::shared_ptr<EntornoBuscadorPrueba> entorno_ = std::make_shared<EntornoBuscadorPrueba>();
  std::shared_ptr<BitacoraBuscador> bitacora_ = std::make_shared<BitacoraBuscador>();
  MensajesGuionados mensajes_;
};

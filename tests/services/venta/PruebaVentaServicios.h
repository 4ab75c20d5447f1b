#pragma once
// A sale that carries service lines, on each engine: the sales shop of the
// posting tests (articles with stock, a recording cash box) with a service
// SV that keeps no stock, the goods posting of entries and exits, a
// commission estimate and costing that accept everything, and a station
// connection of its own (on MariaDB under the daily login the server
// set-up makes, which may only touch rows).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlRecord>
#include <unistd.h>

#include <array>
#include <barrier>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "../../sales/posteo/PruebaPosteo.h"
#include "AperturaConexion.h"
#include "EstacionMatable.h"
#include "personal/AlmacenPagosComisiones.h"
#include "almacen/CargaVenta.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "ServidorMariaDB.h"
#include "entradas/PosteoEntradaSalida.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "ordenes/IHistoriaPaciente.h"
#include "renglones/EntornoRenglonServicio.h"
#include "renglones/ServiciosVentaRenglones.h"
#include "servicios/IComisionesServicio.h"
#include "IdentificadoresReales.h"

class EntornoVentaServicios : public EntornoRenglonServicio {
 public:
  bool capHistoria = false;
  bool Permiso(qint32, bool) override { return true; }
  bool PermisoAutorizado(qint32, QString& por) override {
    por = QStringLiteral("SUPERVISOR");
    return true;
  }
  bool SrvMarcarNuevoAbierto() override { return true; }
  bool ServicioAgendaManual() override { return true; }
  bool CapHistoria() override { return capHistoria; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QDateTime FechaHoraServidor() override { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); }
  bool SrvPermitirGuardarOrdenSinRenglones() override { return false; }
  QString UsuarioActual() override { return QStringLiteral("ANA"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
};

class EstimacionAceptada : public IEstimacionComisionServicio {
 public:
  bool EstimarRenglon(clsDB&, const DatosOrdenServicio&, const IRenglonesOrdenServicio&, qint32, bool,
                      QString&) override {
    return true;
  }
};

class CosteoAceptado : public IComisionesServicio {
 public:
  bool Costear(clsDB&, const InfoCuotaServicio&, qint32, bool, bool, CostosComisionServicio& c, QString&) override {
    c = CostosComisionServicio{};
    return true;
  }
};

class HistoriaElegida : public IHistoriaPaciente {
 public:
  int pedidas = 0;
  // The answer of the dialog when set (a walk-in going on without a
  // history, a cancelled dialog); else history 77 of PAC-1.
  std::function<bool(Historia&)> respuesta;
  bool Solicitar(Historia& h, bool, bool) override {
    ++pedidas;
    if (respuesta) return respuesta(h);
    h.NumeroHistoria = QStringLiteral("77");
    h.idPaciente = QStringLiteral("PAC-1");
    return true;
  }
};

class PruebaVentaServicios : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("SV"), 2);
    sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'SV'"));
    unidad(QStringLiteral("SV"), QStringLiteral("UND"), true);
    // Enough of everything for every sale of a test.
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1000 WHERE idItem IN ('A', 'X', 'Y') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    PrestarServicio<IEstimacionComisionServicio>(&estimacion_);
    PrestarServicio<IComisionesServicio>(&costeo_);
    PrestarServicio<IHistoriaPaciente>(&historia_);
    PrestarServicio<ServiciosEntradaSalidaInventario>(&mercancia_);
    abrirEstacion();
  }
  void TearDown() override {
    PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
    PrestarServicio<IHistoriaPaciente>(nullptr);
    PrestarServicio<IComisionesServicio>(nullptr);
    PrestarServicio<IEstimacionComisionServicio>(nullptr);
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaPosteo::TearDown();
  }

  // The daily login (MariaDB) or another connection to the file (SQLite).
  void abrirEstacion() {
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("venta_srv"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  // A new connection of the station's kind (in a thread or a child
  // process of its own).
  bool conectar(QSqlDatabase& q, QString& nombre) {
    QString error;
    const bool ok = diaria_.Conectar(q, nombre, error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }

  // Two stations of the station's kind post at once what `venta` prepares
  // on each one's connection (prepared before they start together).
  std::array<ResultadoPosteoVenta, 2> dosEstacionesALaVez(const std::function<SolicitudPosteoVenta(clsDB&)>& venta) {
    std::barrier juntos(2);
    std::array<ResultadoPosteoVenta, 2> r;
    std::thread hilos[2];
    for (int i = 0; i < 2; ++i)
      hilos[i] = std::thread([&, i] {
        QString nombre;
        {
          QSqlDatabase q;
          if (!conectar(q, nombre)) {
            juntos.arrive_and_drop();
            return;
          }
          clsDB db;
          db.Conexion(q);
          const SolicitudPosteoVenta v = venta(db);
          juntos.arrive_and_wait();
          r[static_cast<size_t>(i)] = posteo(db)->GuardarVenta(v, nullptr);
          db.Conexion(QSqlDatabase());
          q.close();
        }
        QSqlDatabase::removeDatabase(nombre);
      });
    for (std::thread& h : hilos) h.join();
    return r;
  }

  // A station of the station's kind posting with `postear` on its
  // connection, killed (kill -9) at step `donde` of the posting or, when
  // `mercancia` names one, at that step of its goods exit.
  ::testing::AssertionResult muertaEnElPaso(PosteoVenta::Paso donde, const char* mercancia,
                                            const std::function<void(clsDB&, PosteoVenta&)>& postear) {
    EstacionMatable estacion;
    const ::testing::AssertionResult lanzada =
        estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
          QSqlDatabase q;
          QString nombre;
          if (!conectar(q, nombre)) return;
          clsDB db;
          db.Conexion(q);
          auto p = posteo(db);
          if (*mercancia)
            alPasoMercancia_ = [&](const QString& x) {
              if (x == QLatin1String(mercancia)) detenerse();
            };
          else
            p->AlPaso = [&](PosteoVenta::Paso x) {
              if (x == donde) detenerse();
              return true;
            };
          postear(db, *p);
        });
    if (!lanzada) return lanzada;
    return estacion.MatarAlDetenerse();
  }
  // The same posting what `venta` prepares on the station's connection.
  ::testing::AssertionResult muertaEnElPaso(PosteoVenta::Paso donde,
                                            const std::function<SolicitudPosteoVenta(clsDB&)>& venta) {
    return muertaEnElPaso(donde, "", [&](clsDB& db, PosteoVenta& p) { p.GuardarVenta(venta(db), nullptr); });
  }

  // What "Pagos Comisiones" lists as owed to a staff member: the item and
  // the commission of each line.
  QStringList comisionesPorPagar(const char* idPersonal) {
    SesionCaja sesion;
    sesion.idEstacion = QStringLiteral("WS1");
    sesion.idCompania = sesion.idSedeCompania = QStringLiteral("DEF");
    sesion.usuario = QStringLiteral("ANA");
    QList<LineaPagoComision> lineas;
    EXPECT_TRUE(
        AlmacenPagosComisiones(estacion_, sesion).LineasComision(QString::fromLatin1(idPersonal), 0, lineas));
    QStringList r;
    for (const LineaPagoComision& l : lineas) r << l.idItem + u'|' + l.Calculado.value_or(Monto()).toString();
    return r;
  }

  // An exempt sale line of SV at `precio` with service line `indice` of
  // the sale's own.
  static LineaVenta lineaServicio(const char* descripcion, const Monto& precio, qint32 indice = 1) {
    LineaVenta l = linea("SV", "1");
    l.Descripcion = QString::fromLatin1(descripcion);
    l.PrecioUnitario = precio;
    l.Exento = true;
    l.EsServicio = true;
    l.IndiceServicio = indice;
    l.CalcularTotales();
    return l;
  }
  // The sale's header and cash payment as its exempt lines add up.
  static void enEfectivo(SolicitudPosteoVenta& v) {
    Monto t;
    for (const LineaVenta& l : v.Lineas) t += (l.PrecioUnitario - l.DescuentoUnitario) * l.Cant;
    v.Encabezado.SubTotal = v.Encabezado.GranTotal = t;
    v.Encabezado.Descuentos = v.Encabezado.OtroDescuento = Monto();
    v.Pagos = PagosVenta{};
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = t;
    v.Pagos.AgregarLinea(p);
  }
  // A return of lines `cuales` (0-based; none: all of them) of sale
  // idVenta as the sale loads them on db (each with the order it billed),
  // refunded in cash; the totals are the caller's to set.
  SolicitudPosteoVenta devolucionDe(clsDB& db, qint32 idVenta, const std::vector<int>& cuales = {}) {
    EncabezadoVenta e;
    clsRenglonFactura cargadas;
    clsRegTS sello;
    EXPECT_TRUE(CargaVenta(db).CargarVenta(idVenta, e, cargadas, sello, true));
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    s.Encabezado.idCliente = s.Encabezado.idUsuario = QStringLiteral("DEF");
    s.Encabezado.idVentaAfectada = idVenta;
    std::vector<int> todas;
    for (qint32 i = 0; i < cargadas.Renglones(); ++i) todas.push_back(i);
    clsRenglonFactura calculo;
    for (int k : cuales.empty() ? todas : cuales) {
      LineaVenta l = cargadas.Linea(k + 1);
      l.idMovimientoInventario = 0;
      l.Cant = Monto() - l.Cant;
      calculo.CalcularTotalesRenglon(l);
      s.Lineas.push_back(l);
    }
    return s;
  }
  // The whole of sale idVenta given back in cash, its lines exempt.
  SolicitudPosteoVenta devolucionEntera(clsDB& db, qint32 idVenta) {
    SolicitudPosteoVenta s = devolucionDe(db, idVenta);
    enEfectivo(s);
    s.Pagos = PagosVenta{};
    return s;
  }
  // A cash sale on db of the sale's own service line l, exempt at
  // `precio`, its sale line described so.
  SolicitudPosteoVenta ventaPropiaEnEfectivo(clsDB& db, typeLineaServicio l, const char* descripcion,
                                             const Monto& precio) {
    l.Exento = true;
    auto s = servicios(db, {l});
    EXPECT_TRUE(s->Coleccion().CambiarPrecioDesdeRenglonVentas(1, precio, Monto(), Monto(1)));
    SolicitudPosteoVenta v = ventaCon(s);
    v.Lineas = {lineaServicio(descripcion, precio)};
    enEfectivo(v);
    return v;
  }
  // No order is left, with what hangs on it.
  void sinOrdenes() {
    for (const char* t : {"OrdenServiciosDetallePersonal", "OrdenServiciosDetalleCuotas", "OrdenServiciosDetalleInsumos",
                          "OrdenServiciosDetalle", "OrdenServicios"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  }

  static typeInsumoServicio insumo(const char* item, const char* cant, const char* costo, bool final = true) {
    typeInsumoServicio s;
    s.idItem = QString::fromLatin1(item);
    s.Descripcion = QStringLiteral("INSUMO ") + s.idItem;
    s.idUnidad = QStringLiteral("UND");
    s.idDeposito = QStringLiteral("PRINCIPAL");
    s.Cant = *Monto::leerInvariante(QString::fromLatin1(cant));
    s.CostoUnitario = *Monto::leerInvariante(QString::fromLatin1(costo));
    s.EsInsumo = true;
    s.CostoFinal = final;
    return s;
  }
  static typeLineaServicio servicio(const char* paciente, std::vector<typeInsumoServicio> insumos = {}) {
    typeLineaServicio l;
    l.Tipo = typeLineaServicio::kServicios;
    l.idItem = QStringLiteral("SV");
    l.Descripcion = QStringLiteral("ITEM SV");
    l.idLista = QStringLiteral("DEF");
    l.idDeposito = QStringLiteral("PRINCIPAL");
    l.Cant = Monto(1);
    l.PrecioUnitario = Monto(100);
    l.idPaciente = QString::fromLatin1(paciente);
    l.Insumos = std::move(insumos);
    return l;
  }
  // The service lines of a sale of customer DEF on connection db.
  std::shared_ptr<ServiciosVentaRenglones> servicios(clsDB& db, const std::vector<typeLineaServicio>& lineas) {
    auto s = std::make_shared<ServiciosVentaRenglones>(db, entorno_);
    s->Coleccion().idClientePrecargar(QStringLiteral("DEF"));
    for (const typeLineaServicio& l : lineas) EXPECT_GT(s->Coleccion().AgregarT(l), 0);
    return s;
  }
  // The fixture's cash sale with those service lines.
  SolicitudPosteoVenta ventaCon(std::shared_ptr<ServiciosVentaRenglones> s) {
    SolicitudPosteoVenta v = venta();
    v.Servicios = std::move(s);
    return v;
  }

  // The lines of a collection, for comparing memory before and after.
  static std::vector<typeLineaServicio> lineas(const clsRenglonServicio& c) {
    std::vector<typeLineaServicio> r;
    for (qint32 i = 1; i <= c.Renglones(); ++i) r.push_back(c.DevolverLineaServicioT(i));
    return r;
  }
  // Two patients (one spelt in two cases): three lines, two supplies kept
  // in stock and one that is not.
  std::shared_ptr<ServiciosVentaRenglones> dosPacientes(clsDB& db) {
    return servicios(db, {servicio("P1", {insumo("X", "2", "3"), insumo("N", "1", "5")}),
                          servicio("p2", {insumo("X", "1", "3")}), servicio("P2")});
  }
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

  // Everything the sale and its orders wrote, in one comparable text.
  QString todoConOrdenes() {
    QString t = todo();
    for (const char* q :
         {"SELECT COUNT(*) FROM OrdenServicios", "SELECT COUNT(*) FROM OrdenServiciosDetalle",
          "SELECT COUNT(*) FROM OrdenServiciosDetalleInsumos", "SELECT COUNT(*) FROM EgresoMercancia",
          "SELECT COUNT(*) FROM IngresoMercancia", "SELECT COUNT(*) FROM OrdenServiciosDetalleInsumos WHERE idSalida IS "
                                                   "NOT NULL",
          "SELECT COUNT(*) FROM OrdenServiciosDetalleCuotas WHERE idVenta IS NOT NULL",
          "SELECT COALESCE(SUM(RWVS), 0) FROM OrdenServicios"})
      t += QLatin1Char(' ') + valor(QString::fromLatin1(q)).toString();
    return t;
  }

  // The goods posting fails at this step of its own while set.
  QString fallarMercancia_;
  // Called at each step of the goods posting (a station stopped there).
  std::function<void(const QString&)> alPasoMercancia_;
  PosteoEntradaSalida::Entorno entornoMercancia() {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = reales::Usuario();
    e.Contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    e.Estacion = reales::Estacion();
    e.Ahora = [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); };
    e.AntesDe = [this](const QString& paso) {
      if (alPasoMercancia_) alPasoMercancia_(paso);
      return paso != fallarMercancia_;
    };
    return e;
  }

  std::shared_ptr<EntornoVentaServicios> entorno_ = std::make_shared<EntornoVentaServicios>();
  EstimacionAceptada estimacion_;
  CosteoAceptado costeo_;
  HistoriaElegida historia_;
  PosteoEntradaSalida mercancia_{entornoMercancia()};
  MensajesGuionados mensajes_;
  clsDB estacion_;
  EstacionDiaria diaria_;
};

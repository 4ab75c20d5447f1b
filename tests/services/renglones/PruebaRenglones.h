/*
 * Gives the service-line tests one shared start and the tools to check it. SetUp seeds rows
 * through db() and then opens a second connection for estacion_; collections made by coleccion()
 * write through estacion_, while sql, valor, filas and huella work through db(), so a check sees
 * the database from outside the connection that wrote. The static builders return fixed lines
 * whose amounts agree with each other, and guardarNueva stores them under idOrden_. Tests then
 * load them again with encabezado(), which must be called afresh whenever the order's stamp may
 * have moved.
 */
#pragma once
// The fixture of the service-line tests: a fresh database with items, a
// 16 % tax on class 0 and one service order; the lines written under the
// daily login the server set-up makes (rows only) on MariaDB, on another
// connection to the file on SQLite; and an order of every kind of line
// with supplies, a plan with servers, an installation and an exchange.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <unistd.h>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "EstacionDiaria.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServidorMariaDB.h"
#include "clsDB.h"
#include "renglones/clsRenglonServicio.h"

class EntornoRenglonesPrueba : public EntornoRenglonServicio {
 public:
  // Every right but the one to validate an order without services.
  bool permisoSinServicios = false;
  // Only right 539 depends on the flag. A test flips it on the shared entorno_ to see the same
  // collection first refuse and then accept an order.
  bool Permiso(qint32 permiso, bool) override { return permiso != 539 || permisoSinServicios; }
  // Grants whatever is asked and names who granted it, so a test can tell from the name whether an
  // authorisation was asked for at all.
  bool PermisoAutorizado(qint32, QString& por) override {
    por = QStringLiteral("SUPERVISOR");
    return true;
  }
  bool SrvPermitirGuardarOrdenSinRenglones() override { return false; }
  QString UsuarioActual() override { return QStringLiteral("ANA"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
};

class PruebaRenglones : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that method, so it has to be
    // looked up here; otherwise the inserts below would run without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // Class 0 at 0.16 is what the expected amounts rest on: a line of 25 comes to 29, and one of
    // 900 to 1044.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
        "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    // The items that the builders below refer to. Each pair is split at the colon and put into the
    // SQL as it stands, so neither half may hold a colon or a single quote. NOEXISTE must stay
    // out, since a test counts on its refusal.
    for (const char* par : {"REPARA:REPARACION DE EQUIPO", "TORNILLO:TORNILLO 3MM", "PULIDO:MANO DE OBRA PULIDO",
                            "VIDRIO:VIDRIO 6MM", "MARCO:MARCO ALUMINIO", "SILLA:SILLA DE ESPERA",
                            "CABLE:CABLE HDMI", "GRASA:GRASA TERMICA", "PANTALLA:PANTALLA LCD"}) {
      const QStringList p = QString::fromLatin1(par).split(u':');
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', '%2')").arg(p[0], p[1]));
    }
    sql("INSERT INTO OrdenServicios (idCliente) VALUES ('DEF')");
    idOrden_ = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
    abrirEstacion();
  }
  // The order matters: estacion_ lets go of its connection, diaria_ closes it with the help of
  // db(), and only then does the base take its part down. gtest calls this after a skipped or
  // failed SetUp too, when diaria_ may never have been opened.
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void abrirEstacion() {
    QSqlDatabase q;
    QString error;
    // On failure the assertion leaves the method here, so estacion_ is not handed a connection
    // that did not open.
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("renglones"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // ASSERT_TRUE returns from this helper only. A statement that fails marks the test as failed,
  // but the caller goes on to its next line.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  // A query that fails and one without rows both give an empty QVariant, with no test failure, so
  // toInt() on the result reads 0 in either case.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // Turns each row into one text with its columns joined by a bar. NULL is spelled out, so that a
  // null column and an empty text do not compare equal.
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
  // Every row the lines of the test's orders own, in key order.
  QStringList huella() {
    // Each table's name goes in before its rows, so a row cannot pass from one table to the next
    // unnoticed. All columns are read, the order's RWVS stamp among them, so equal results before
    // and after also mean that the stamp did not move.
    QStringList r;
    for (const char* t : {"OrdenServicios", "OrdenServiciosDetalle", "OrdenServiciosDetalleInsumos",
                          "OrdenServiciosDetalleCuotas", "OrdenServiciosDetallePersonal",
                          "OrdenServiciosDetalleInstalaciones", "OrdenServiciosDetalleAnotaciones"})
      r << QString::fromLatin1(t) << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    return r;
  }
  int cuantas(const char* tabla) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))).toInt();
  }

  // Every collection made here shares estacion_ and entorno_. Two of them side by side stand for
  // two users of the same order, each with its own lines in memory.
  std::unique_ptr<clsRenglonServicio> coleccion() {
    return std::make_unique<clsRenglonServicio>(estacion_, entorno_);
  }
  // Reads the stamp at the moment of the call. A collection loaded with this header goes stale as
  // soon as another one writes to the order.
  DatosOrdenServicio encabezado() {
    DatosOrdenServicio o;
    o.idOrden = idOrden_;
    o.Sello.AdoptarSello(valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)));
    return o;
  }
  // Writes the unbound lines under the order in a transaction of the
  // test's own, as an order's save does, and lets them adopt the keys.
  bool guardarNueva(clsRenglonServicio& c, QString* razon = nullptr) {
    QString r;
    const clsDB::FinTransaccion fin =
        estacion_.EjecutarTransaccion([&] { return c.AgregarRenglones(estacion_, idOrden_, 0, QString(), r); });
    // Handed over before the outcome is checked, so the caller gets the reason of a failed save as
    // well.
    if (razon) *razon = r;
    // The keys may be adopted only after the commit; after a rollback the lines would point to
    // rows that do not exist.
    if (fin != clsDB::FinTransaccion::Confirmada) return false;
    c.RenglonesConfirmados();
    return true;
  }

  // Day first, then month, in a fixed year and at a fixed hour: fecha(4, 5) is 4 May 2026 at
  // 10:15.
  static QDateTime fecha(int dia, int mes) { return QDateTime(QDate(2026, mes, dia), QTime(10, 15)); }
  // For literals with a decimal point that are known to parse, as the result is dereferenced at
  // once.
  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  static typeCuotaServicio cuota(const char* sinImpuesto, const char* conImpuesto, const QDateTime& vence) {
    typeCuotaServicio c;
    c.MontoCuota = m(sinImpuesto);
    c.MontoCuotaMasImpuesto = m(conImpuesto);
    c.FechaVencimiento = vence;
    return c;
  }
  // costoFinal says whether the cost is settled. One supply with false is enough for
  // TieneCostosDefinidosOK to refuse the collection.
  static typeInsumoServicio insumo(const char* item, const char* descripcion, const char* cant, const char* costo,
                                   bool esInsumo, bool costoFinal) {
    typeInsumoServicio s;
    s.idItem = QString::fromLatin1(item);
    s.Descripcion = QString::fromLatin1(descripcion);
    s.idUnidad = QStringLiteral("UND");
    s.idDeposito = QStringLiteral("DEF");
    s.Cant = m(cant);
    s.CostoUnitario = m(costo);
    s.EsInsumo = esInsumo;
    s.CostoFinal = costoFinal;
    return s;
  }

  // The repair: price 500 less 50, two units, taxed; two supplies (one in
  // stock, one labour), an initial payment of 348 and two instalments of
  // 348 (300 before tax), two servers with roles, an installation of two
  // lines (one cut) and an exchange.
  static typeLineaServicio reparacion() {
    typeLineaServicio l;
    l.Tipo = typeLineaServicio::kServicios;
    l.idItem = QStringLiteral("REPARA");
    l.Descripcion = QStringLiteral("REPARACION DE EQUIPO");
    l.idLista = QStringLiteral("DEF");
    l.idDeposito = QStringLiteral("DEF");
    l.TieneDescripcionAlterna = true;
    l.DescripcionAlterna = QStringLiteral("Reparación de portátil\nsin cargador");
    // The figures hang together: 500 less 50 is 450, two units make 900, and 16 % on top gives
    // 1044, which is also three payments of 348. Changing one of them means changing the plan
    // below and the totals the tests expect.
    l.Cant = Monto(2);
    l.PrecioUnitario = Monto(500);
    l.DescuentoUnitario = Monto(50);
    l.PrecioModificadoManual = true;
    l.CostoUnitario = Monto(100);
    l.Aux01String = QStringLiteral("GARANTIA 90");
    // Servers and roles pair up by index, so both lists need the same length; the second server
    // has an empty role.
    l.Servidores = {QStringLiteral("TEC1"), QStringLiteral("TEC2")};
    l.Roles = {QStringLiteral("JEFE"), QString()};
    l.Insumos = {insumo("TORNILLO", "TORNILLO 3MM", "4", "2.5", true, true),
                 insumo("PULIDO", "MANO DE OBRA PULIDO", "1", "40", false, false)};
    // Four screws at 2.5 make 10 and one labour at 40 makes 40, matching the two supplies above.
    l.CostoInsumos = Monto(10);
    l.CostoLab = Monto(40);
    auto& f = l.Financiamiento;
    f.MontoInicial = Monto(348);
    f.FechaInicial = fecha(4, 5);
    // Index 0 is the place of the initial payment. Its amounts are zero here because the real ones
    // are in MontoInicial and FechaInicial; the instalments proper start at index 1.
    f.Cuotas = {cuota("0", "0", QDateTime()), cuota("300", "348", fecha(4, 6)), cuota("300", "348", fecha(4, 7))};
    // What a load gives back of the plan beside its rows.
    f.MontoTotal = Monto(1044);
    f.CostoTotal = Monto(150);
    // The total of 1044 less the initial payment of 348.
    f.MontoRestante = Monto(696);
    auto& ins = l.Instalacion;
    ins.Ubicacion = QStringLiteral("SALA PRINCIPAL");
    ins.AplicaDimension = true;
    ins.DimensionX = 1200;
    ins.DimensionY = 800;
    ins.TextoUnidad = QStringLiteral("mm");
    typeLineaInstalacion vidrio;
    vidrio.idItem = QStringLiteral("VIDRIO");
    vidrio.Descripcion = QStringLiteral("VIDRIO 6MM");
    vidrio.idUnidad = QStringLiteral("M2");
    vidrio.Etiqueta = QStringLiteral("VIDRIO");
    vidrio.ModalidadCantidad = typeLineaInstalacion::kModalidadArea;
    vidrio.DimensionXTeorica = 1150;
    vidrio.DimensionYTeorica = 750;
    // 1150 by 750 in millimetres is 1.15 x 0.75 = 0.8625 square metres. The cut piece below, 1148
    // by 748, gives 0.858704, kept as 0.8587 with four decimals.
    vidrio.CantidadTeorica = m("0.8625");
    vidrio.PrecioUnitario = m("35.5");
    vidrio.MostrarEnPresupuesto = true;
    vidrio.DespieceRealizado = true;
    vidrio.DespieceRealizadoPor = QStringLiteral("CORTADOR");
    vidrio.DespieceRealizadoFecha = QStringLiteral("2026-05-04 10:15:00");
    vidrio.DimensionXDespiece = 1148;
    vidrio.DimensionYDespiece = 748;
    vidrio.CantidadDespiece = m("0.8587");
    typeLineaInstalacion marco;
    marco.idItem = QStringLiteral("MARCO");
    marco.Descripcion = QStringLiteral("MARCO ALUMINIO");
    marco.idUnidad = QStringLiteral("ML");
    marco.Etiqueta = QStringLiteral("MARCO");
    marco.ModalidadCantidad = 2;
    marco.CantidadTeorica = Monto(4);
    marco.PrecioUnitario = Monto(12);
    marco.PrecioEstablecidoManual = true;
    marco.MostrarEnPresupuesto = true;
    ins.LineasInstalacion = {vidrio, marco};
    l.CambioItems.CambioItemEntra = QStringLiteral("PANTALLA");
    l.CambioItems.CambioUnidadEntra = QStringLiteral("UND");
    l.CambioItems.CambioItemSale = QStringLiteral("PANTALLA");
    l.CambioItems.CambioUnidadSale = QStringLiteral("UND");
    return l;
  }
  // A service without plan whose server stays all the same.
  static typeLineaServicio limpieza() {
    typeLineaServicio l;
    l.Tipo = typeLineaServicio::kServicios;
    l.idItem = QStringLiteral("PULIDO");
    l.Descripcion = QStringLiteral("MANO DE OBRA PULIDO");
    l.idLista = QStringLiteral("DEF");
    l.Cant = Monto(1);
    l.PrecioUnitario = Monto(80);
    l.Exento = true;
    l.Servidores = {QStringLiteral("TEC3")};
    l.Roles = {QString()};
    l.Financiamiento.Exento = true;
    // Exempt, so the total is the bare price of 80; Cuotas stays empty.
    l.Financiamiento.MontoTotal = Monto(80);
    return l;
  }
  static typeLineaServicio otra(qint32 tipo, const char* item, const char* descripcion) {
    typeLineaServicio l;
    l.Tipo = tipo;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QString::fromLatin1(descripcion);
    l.idLista = QStringLiteral("DEF");
    l.idDeposito = QStringLiteral("DEF");
    l.Cant = Monto(1);
    l.PrecioUnitario = Monto(25);
    l.ClaseI = 0;
    return l;
  }
  // The fixture order: the repair, the plan-less service, an element to
  // occupy measured as an area, an article sold and a supply used.
  std::unique_ptr<clsRenglonServicio> ordenDePrueba() {
    // Tests address these lines by position, so the order is fixed: 1 the repair with its plan, 2
    // the service without one, then the chair, the cable and the grease. A new line belongs at the
    // end, and the tests that count five lines must follow.
    auto c = coleccion();
    c->AgregarT(reparacion());
    c->AgregarT(limpieza());
    typeLineaServicio silla = otra(typeLineaServicio::kElementosOcupar, "SILLA", "SILLA DE ESPERA");
    silla.ModoCantidad.UtilizaBalanzaVenta = DatosModoCantidad::kModoArea;
    silla.ModoCantidad.ModoCantX1 = Monto(1200);
    silla.ModoCantidad.ModoCantY2 = Monto(800);
    c->AgregarT(silla);
    c->AgregarT(otra(typeLineaServicio::kSuministrosVenta, "CABLE", "CABLE HDMI"));
    c->AgregarT(otra(typeLineaServicio::kInsumos, "GRASA", "GRASA TERMICA"));
    return c;
  }

  // Copies the lines by value, positions counted from 1, so the result can be compared after the
  // collection has changed.
  std::vector<typeLineaServicio> lineas(const clsRenglonServicio& c) {
    std::vector<typeLineaServicio> r;
    for (qint32 i = 1; i <= c.Renglones(); ++i) r.push_back(c.DevolverLineaServicioT(i));
    return r;
  }

  clsDB estacion_;
  std::shared_ptr<EntornoRenglonesPrueba> entorno_ = std::make_shared<EntornoRenglonesPrueba>();
  EstacionDiaria diaria_;
  qint32 idOrden_ = 0;
  // Stands in for the message box: answers are scripted beforehand, and the texts shown can be
  // read afterwards.
  MensajesGuionados mensajes_;
};

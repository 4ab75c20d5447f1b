// Two tills of one shop on its server, under the program's logins: an
// administrator prepared an empty database and a login with rights on it,
// the program's set-up fills it through that login, the first company is
// registered, each till opens its register and sells at the same moment on
// a connection of its own, and the backup manager backs the day up and
// restores it with that same login: every table as it was.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <barrier>
#include <unistd.h>

#include "../../dbmanager/respaldos/BaseRespaldable.h"
#include "../caja/DialogosGrabados.h"
#include "AperturaConexion.h"
#include "BaseConSuLogin.h"
#include "EstacionEnHilo.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "ReconocimientoBaseDatos.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "caja/AperturaCaja.h"
#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "clsManejadorRespaldo.h"
#include "companias/AsistentePrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "lineas/clsRenglonFactura.h"
#include "posteo/CobroPosteoVenta.h"
#include "posteo/ICobroPosteoVenta.h"
#include "posteo/PosteoVenta.h"
#include "IdentificadoresReales.h"

namespace {

// The register session of the till whose thread is running.
thread_local SesionCaja sesionDeEstaCaja;

class JornadaDosCajas : public ::testing::Test {
 protected:
  void SetUp() override {
    VELMORA_REQUIERE_MARIADB();
    // ---- what the administrator prepares by hand: the database and its
    // login, nothing else
    ASSERT_NO_FATAL_FAILURE(tienda_.Crear(QStringLiteral("tienda_dos_cajas_%1").arg(getpid()),
                                          QStringLiteral("tienda_%1").arg(getpid())));
    admin_ = tienda_.admin();
    base_ = tienda_.base();
    login_ = tienda_.login();
    cadena_ = tienda_.cadena();

    // ---- the program's set-up fills it through that login, once asked
    ASSERT_NO_FATAL_FAILURE(tienda_.PrepararConElPrograma(mensajes_));

    ASSERT_TRUE(abrir(diaria_, QStringLiteral("dos_cajas_diaria")));
    db_.Conexion(diaria_);

    // ---- the first company and what the shop enters before opening
    RespuestasPrimeraCompania r;
    r.nombre = QStringLiteral("TIENDA EL SOL");
    r.codigo = AsistentePrimeraCompania::CodigoDesdeNombre(r.nombre);
    r.pais = QStringLiteral("VE");
    ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
    compania_ = r.codigo;
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
        "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('UND', 'UNIDAD', "
        "'UNIDAD', 'Und.')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('X', 'ARTICULO X')");
    sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('X', 'UND', 1)");
    sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', 'X', 'UND')");
    sql("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) "
        "VALUES ('DEF', 'DEF', 'X', 'UND', 'DEF', 50)");
    for (int n : {1, 2}) {
      sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion, RecibeEfectivo) VALUES ('C%1', 'CAJA %1', 1)")
              .arg(n));
      sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('%1', 'CAJA %2', "
                         "'C%2')")
              .arg(reales::Estacion(n))
              .arg(n));
    }
    PrestarServicio<ICobroPosteoVenta>(&cobro_);
  }

  void TearDown() override {
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    db_.Conexion(QSqlDatabase());
    diaria_.close();
    diaria_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("dos_cajas_diaria"));
    admin_ = QSqlDatabase();
    tienda_.Quitar();
  }

  void admin(const QString& s) {
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const QString& s) {
    QSqlQuery q(diaria_);
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(diaria_);
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // A connection of the program to the shop's database, under its login.
  bool abrir(QSqlDatabase& db, const QString& nombre) {
    QSqlError e;
    const bool ok = AperturaConexion::abrir(db, nombre, cadena_, &e);
    EXPECT_TRUE(ok) << AperturaConexion::textoError(e).toStdString();
    return ok;
  }

  SesionCaja sesion(int caja) const {
    SesionCaja s;
    s.idEstacion = reales::Estacion(caja);
    s.idCompania = compania_;
    s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = QStringLiteral("CAJERO%1").arg(caja);
    s.loteAbierto = [](clsDB&) { return 0; };
    return s;
  }

  // Two units of X paid in cash, to be numbered from the branch's series.
  static SolicitudPosteoVenta venta() {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    s.NumerarDocumento = true;
    s.Encabezado.idCliente = s.Encabezado.idUsuario = QStringLiteral("DEF");
    LineaVenta l;
    l.idItem = QStringLiteral("X");
    l.Descripcion = QStringLiteral("ARTICULO X");
    l.Cant = Monto(2);
    l.PrecioUnitario = *Monto::leerInvariante(QStringLiteral("6.75"));
    l.idDeposito = QStringLiteral("DEF");
    l.idUnidad = QStringLiteral("UND");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(l);
    s.Lineas = {l};
    s.Encabezado.SubTotal = l.Cant * l.PrecioUnitario;
    s.Encabezado.GranTotal = s.Encabezado.SubTotal;
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(50);
    p.PermiteVuelto = true;
    s.Pagos.AgregarLinea(p);
    return s;
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  BaseConSuLogin tienda_{QStringLiteral("admin_dos_cajas")};
  QSqlDatabase admin_, diaria_;
  QString base_, login_, cadena_, compania_;
  clsDB db_;
  CacheCaja cache_;
  CobroPosteoVenta cobro_{[] { return sesionDeEstaCaja; }, cache_};
};

TEST_F(JornadaDosCajas, DosCajasVendenYElRespaldoDelDiaSeRestauraIgual) {
  // ---- each till opens its own register
  for (int n : {1, 2}) {
    DialogosGrabados d(db_);
    d.montos = {Monto(20)};
    ASSERT_EQ(AperturaCaja(db_, sesion(n), d, cache_).Abrir(QStringLiteral("C%1").arg(n), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta)
        << n;
  }

  // ---- both sell at the same moment, each on its own connection
  std::barrier juntos(2);
  ResultadoPosteoVenta r[2];
  EnHilosALaVez(2, [&](int i) {
    const QString nombre = QStringLiteral("dos_cajas_%1").arg(i + 1);
    const bool abierta = EnConexionPropia([&](QSqlDatabase& c) { return abrir(c, nombre); }, [&](clsDB& db) {
      sesionDeEstaCaja = sesion(i + 1);
      PosteoVenta p(&db);
      ContextoAjusteSistema c;
      c.Compania = compania_;
      c.Sede = c.Inventario = QStringLiteral("DEF");
      c.Usuario = sesionDeEstaCaja.usuario;
      c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
      p.Contexto = c;
      p.Estacion = sesionDeEstaCaja.idEstacion;
      p.ImpresoraFiscalHabilitada = [] { return false; };
      const SolicitudPosteoVenta s = venta();
      juntos.arrive_and_wait();
      r[i] = p.GuardarVenta(s, nullptr);
    });
    if (!abierta) juntos.arrive_and_drop();
  });

  std::set<QString> numeros;
  for (int i : {0, 1}) {
    SCOPED_TRACE(i + 1);
    ASSERT_TRUE(r[i].Guardado) << r[i].Motivo.toStdString();
    const qint32 id = r[i].Encabezado.idVenta;
    // The sale is the station's, its money in the station's register and
    // adding up to its total, its number from the series.
    EXPECT_EQ(valor(QStringLiteral("SELECT Estacion FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
              reales::Estacion(i + 1));
    EXPECT_EQ(valor(QStringLiteral("SELECT idCompania FROM Ventas WHERE idVenta = %1").arg(id)).toString(), compania_);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idVenta = %1 AND idCaja <> 'C%2'")
                        .arg(id)
                        .arg(i + 1))
                  .toInt(),
              0);
    EXPECT_EQ(Monto::desdeVariant(
                  valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1").arg(id))),
              Monto::desdeVariant(valor(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id))));
    const QString numero =
        valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id)).toString();
    EXPECT_EQ(r[i].Encabezado.Documentos[EncabezadoVenta::DocFactura].Numero, numero);
    numeros.insert(numero);
  }
  EXPECT_EQ(numeros, (std::set<QString>{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'X'")).toDouble(), 46.0);

  // ---- the day backed up and restored by the program's backup manager,
  // under the login the set-up works with
  clsManejadorRespaldo m;
  m.DatosCompania(QStringLiteral("TIENDA EL SOL"), QStringLiteral("Velmora"));
  m.SetPermisos(true, true);
  m.EsperaBloqueo(5);
  ASSERT_TRUE(m.SetCadenaConexion(cadena_, base_)) << m.UltimoError().toStdString();
  const Huella antes = huellaDe(diaria_);
  int filasVentas = -1;
  for (auto t = antes.begin(); t != antes.end(); ++t)
    if (t.key().compare(QStringLiteral("Ventas"), Qt::CaseInsensitive) == 0) filasVentas = t.value().filas;
  ASSERT_EQ(filasVentas, 2) << ::testing::PrintToString(antes);
  ASSERT_TRUE(m.Respaldar()) << m.UltimoError().toStdString();
  const QString archivo = m.UltimoArchivo();
  // What happens after the backup is undone by its restore.
  sql("DELETE FROM MovimientoCaja WHERE idVenta IS NOT NULL");
  sql("UPDATE Cantidades SET Cantidad = 0 WHERE idItem = 'X'");
  const Huella despues = huellaDe(diaria_);
  ASSERT_NE(despues, antes);

  // The login has rights on its database alone: the restore loads the
  // archive into that database itself and the day comes back as it was
  // backed up, with nothing left beside it.
  ASSERT_TRUE(m.Restaurar(archivo)) << m.UltimoError().toStdString();
  EXPECT_EQ(huellaDe(diaria_), antes);
  QSqlQuery restos(admin_);
  ASSERT_TRUE(restos.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '%1' "
                                         "AND TABLE_NAME LIKE 'vr%'")
                              .arg(base_)) &&
              restos.next());
  EXPECT_EQ(restos.value(0).toInt(), 0);
}

}  // namespace

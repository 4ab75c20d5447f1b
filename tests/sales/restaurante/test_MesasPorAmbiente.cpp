// Tables are known by ambient and code: two ambients each with a table "1"
// are opened, occupied, moved between and placed on their maps apart, on
// each engine; the tables card writes and deletes one ambient's table
// only; a database of the layout keyed by the code alone keeps every
// table, place and claim when it is upgraded, and takes the upgrade again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "EjecutorAccionesSQL.h"
#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "SeguridadEventosMesas.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "restaurante/AmbientesRestaurante.h"
#include "restaurante/AperturaMesa.h"
#include "restaurante/ConsultaCuentasAbiertas.h"
#include "restaurante/MapaMesas.h"
#include "tablas/ReglasMesas.h"
#include "touch/CuentasPos03.h"
#include "IdentificadoresReales.h"

class MesasPorAmbiente : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    ambiente("SALON", 2);
    ambiente("TERRAZA", 2);
    for (const char* a : {"SALON", "TERRAZA"})
      for (const char* m : {"1", "2"}) mesa(m, a);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaRestaurante::TearDown();
  }
  bool abrir(const char* amb, const char* m, const char* mesero, AperturaMesa::Resultado& r, QString& razon) {
    AperturaMesa::Solicitud s;
    s.Ambiente = QString::fromLatin1(amb);
    s.Mesa = QString::fromLatin1(m);
    s.idUsuario = QString::fromLatin1(mesero);
    s.Estacion = reales::Estacion(1);
    return AperturaMesa::Abrir(db_, s, r, razon);
  }
  // The claim on a table: its account, 0 when none.
  int reclamo(const char* amb, const char* m) {
    return valor(QStringLiteral("SELECT idVenta FROM MesasOcupadas WHERE idAmbiente = '%1' AND idMesa = '%2'")
                     .arg(QLatin1String(amb), QLatin1String(m)))
        .toInt();
  }
  qint64 sello(int idVenta) {
    return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(idVenta)).toLongLong();
  }
  std::shared_ptr<SeguridadEventosMesas> seguridad_ = std::make_shared<SeguridadEventosMesas>();
};

TEST_P(MesasPorAmbiente, TheSameCodeInTwoAmbientsIsTwoTables) {
  AperturaMesa::Resultado salon, terraza, r;
  QString razon;
  ASSERT_TRUE(abrir("SALON", "1", "MESERO1", salon, razon)) << razon.toStdString();
  // The terrace's table 1 is free: another waiter opens it.
  ASSERT_TRUE(abrir("TERRAZA", "1", "MESERO2", terraza, razon)) << razon.toStdString();
  EXPECT_NE(salon.idVenta, terraza.idVenta);
  EXPECT_FALSE(terraza.Existente);
  EXPECT_EQ(reclamo("SALON", "1"), salon.idVenta);
  EXPECT_EQ(reclamo("TERRAZA", "1"), terraza.idVenta);
  // Each table is still held by its own waiter, its code without case.
  EXPECT_FALSE(abrir("SALON", "1", "MESERO2", r, razon));
  EXPECT_EQ(razon, AperturaMesa::MensajeMesaOcupada(QStringLiteral("1")));
  ASSERT_TRUE(abrir("TERRAZA", "1", "mesero2", r, razon)) << razon.toStdString();
  EXPECT_TRUE(r.Existente);
  EXPECT_EQ(r.idVenta, terraza.idVenta);

  // The free tables of each ambient.
  std::vector<MesaLibre> libres;
  ASSERT_TRUE(AmbientesRestaurante::MesasLibres(db_, QStringLiteral("MESERO2"), QString(), libres));
  QStringList vistas;
  for (const MesaLibre& m : libres) vistas << m.idAmbiente + u'/' + m.idMesa;
  EXPECT_EQ(vistas, (QStringList{"SALON/2", "TERRAZA/1", "TERRAZA/2"}));

  // The map of each ambient shows its own account only.
  for (const char* amb : {"SALON", "TERRAZA"}) {
    SCOPED_TRACE(amb);
    ConsultaCuentasAbiertas::Filtro f;
    f.Ambiente = QString::fromLatin1(amb);
    MapaMesas mapa;
    ASSERT_TRUE(mapa.Cargar(db_, f.Ambiente, ConsultaCuentasAbiertas::SQL(db_.Sintaxis(), f, false),
                            QStringLiteral("MESERO1")));
    const int uno = mapa.Indice(QStringLiteral("1"));
    ASSERT_GE(uno, 0);
    EXPECT_EQ(mapa.Mesas()[static_cast<size_t>(uno)].Estado,
              f.Ambiente == "SALON" ? MapaMesas::Propia : MapaMesas::Ocupada);
    EXPECT_EQ(mapa.Mesas()[static_cast<size_t>(mapa.Indice(QStringLiteral("2")))].Estado, MapaMesas::Libre);
  }
}

// A move takes the account's claim along within its ambient: the other
// ambient's table of the same code neither stops it nor is touched.
TEST_P(MesasPorAmbiente, AMoveCarriesTheClaimWithinTheAccountsAmbient) {
  AperturaMesa::Resultado salon, terraza;
  QString razon;
  ASSERT_TRUE(abrir("SALON", "1", "MESERO1", salon, razon)) << razon.toStdString();
  ASSERT_TRUE(abrir("TERRAZA", "2", "MESERO2", terraza, razon)) << razon.toStdString();
  const QVariant apertura =
      valor(QStringLiteral("SELECT FechaApertura FROM MesasOcupadas WHERE idVenta = %1").arg(salon.idVenta));
  CuentasPos03 c(db_);
  ASSERT_EQ(c.MoverMesa(salon.idVenta, sello(salon.idVenta), QStringLiteral("1"), QStringLiteral("2"),
                        QStringLiteral("MESERO1")),
            CuentasPos03::Resultado::Hecho)
      << c.Motivo().toStdString();
  EXPECT_EQ(reclamo("SALON", "2"), salon.idVenta);
  EXPECT_EQ(reclamo("SALON", "1"), 0);
  EXPECT_EQ(reclamo("TERRAZA", "2"), terraza.idVenta);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 2);
  // The claim is the same one: its opening stays.
  EXPECT_EQ(valor(QStringLiteral("SELECT FechaApertura FROM MesasOcupadas WHERE idVenta = %1").arg(salon.idVenta)),
            apertura);
  // The hall's account holds the hall's table 1 no longer; the terrace's
  // table 1 was always another table.
  ASSERT_EQ(c.MoverMesa(terraza.idVenta, sello(terraza.idVenta), QStringLiteral("2"), QStringLiteral("1"),
                        QStringLiteral("MESERO2")),
            CuentasPos03::Resultado::Hecho)
      << c.Motivo().toStdString();
  EXPECT_EQ(reclamo("TERRAZA", "1"), terraza.idVenta);
  // Within one ambient a held table refuses the move.
  AperturaMesa::Resultado otra;
  ASSERT_TRUE(abrir("SALON", "1", "MESERO2", otra, razon)) << razon.toStdString();
  EXPECT_EQ(c.MoverMesa(salon.idVenta, sello(salon.idVenta), QStringLiteral("2"), QStringLiteral("1"),
                        QStringLiteral("MESERO1")),
            CuentasPos03::Resultado::MesaOcupada);
  EXPECT_EQ(reclamo("SALON", "2"), salon.idVenta);
  EXPECT_EQ(reclamo("SALON", "1"), otra.idVenta);
}

TEST_P(MesasPorAmbiente, PlacesAndTheTablesCardReachOneAmbientsTable) {
  MapaMesas mapa;
  ASSERT_TRUE(mapa.Cargar(db_, QStringLiteral("SALON"), QString(), QString()));
  QString razon;
  ASSERT_TRUE(mapa.GuardarPosiciones(db_, {{"1", {100, 200}}}, razon)) << razon.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT X FROM Mesas WHERE idAmbiente = 'SALON' AND idMesa = '1'")).toInt(), 100);
  EXPECT_TRUE(valor(QStringLiteral("SELECT X FROM Mesas WHERE idAmbiente = 'TERRAZA' AND idMesa = '1'")).isNull());
  ASSERT_TRUE(mapa.Restablecer(db_, razon));
  ASSERT_TRUE(mapa.Cargar(db_, QStringLiteral("TERRAZA"), QString(), QString()));
  ASSERT_TRUE(mapa.GuardarPosiciones(db_, {{"1", {300, 300}}}, razon)) << razon.toStdString();
  EXPECT_TRUE(valor(QStringLiteral("SELECT X FROM Mesas WHERE idAmbiente = 'SALON' AND idMesa = '1'")).isNull());

  // The card writes the table it read, by its ambient.
  DatosMesa d;
  d.Codigo = QStringLiteral("1");
  d.idAmbiente = QStringLiteral("SALON");
  d.AmbienteCargado = QStringLiteral("SALON");
  d.Descripcion = QStringLiteral("JUNTO A LA BARRA");
  d.NumeroPuestos = 6;
  sql(ReglasMesas::TextoGuardar(db_.Sintaxis(), d, false));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Mesas WHERE idAmbiente = 'SALON' AND idMesa = '1'")),
            "JUNTO A LA BARRA");
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Mesas WHERE idAmbiente = 'TERRAZA' AND idMesa = '1'")),
            "Mesa 1");
  // A new table of a code another ambient has.
  ambiente("BAR", 2);
  DatosMesa n = d;
  n.idAmbiente = QStringLiteral("BAR");
  n.AmbienteCargado.clear();
  sql(ReglasMesas::TextoGuardar(db_.Sintaxis(), n, true));
  EXPECT_EQ(cuantos(QStringLiteral("Mesas WHERE idMesa = '1'")), 3);
  // Moving a table into an ambient that has its code is refused.
  DatosMesa m = d;
  m.idAmbiente = QStringLiteral("TERRAZA");
  EXPECT_FALSE(QSqlQuery(db()).exec(ReglasMesas::TextoGuardar(db_.Sintaxis(), m, false)));
  sql(ReglasMesas::TextoEliminar(db_.Sintaxis(), QStringLiteral("1"), QStringLiteral("TERRAZA")));
  EXPECT_EQ(cuantos(QStringLiteral("Mesas WHERE idMesa = '1'")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("Mesas WHERE idMesa = '1' AND idAmbiente = 'TERRAZA'")), 0);
}

VELMORA_EN_CADA_MOTOR(MesasPorAmbiente);

// A database whose tables were keyed by their code alone.
class MesasPorAmbienteActualizacion : public PruebaConMotor {
 protected:
  void TearDown() override {
    creador_.reset();
    PruebaConMotor::TearDown();
  }
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // The scripts of version 3; without the map's places when told.
  void crearAnterior(bool sinLugares) {
    QStringList fuera = {QStringLiteral("schema_21c_mesas.cm"), QStringLiteral("updates.cm")};
    if (sinLugares) fuera << QStringLiteral("schema_21b_restaurante.cm");
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = antigua_.path() + u'/';
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (!fuera.contains(n)) ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 3)\nGO\n");
    f.close();
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  void actualizar() {
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    EXPECT_GE(e->LeerVersionDB(), 4);
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList filas(const QString& s, int columnas) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < columnas; ++i) f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  QStringList mesas(bool conLugares) {
    return filas(QStringLiteral("SELECT idAmbiente, idMesa, Descripcion, NumeroPuestos, Activa") +
                     (conLugares ? QStringLiteral(", X, Y") : QStringLiteral(", NULL, NULL")) +
                     QStringLiteral(" FROM Mesas ORDER BY idAmbiente, idMesa"),
                 7);
  }
  QStringList reclamos() {
    return filas(QStringLiteral("SELECT idAmbiente, idMesa, idVenta, idUsuario FROM MesasOcupadas ORDER BY idVenta"),
                 4);
  }
  // Upgrades a version-3 database holding tables and claims, twice.
  void comprobar(bool sinLugares);
  QTemporaryDir antigua_;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};

void MesasPorAmbienteActualizacion::comprobar(bool sinLugares) {
  {
    crearAnterior(sinLugares);
    if (HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO1', 'MESERO1', 1)"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 2)"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('TERRAZA', 2)"));
    sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa) VALUES "
                       "('1', 'SALON', 'UNO', 4, 1)"));
    sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa) VALUES "
                       "('T1', 'TERRAZA', NULL, 2, 0)"));
    sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa) VALUES "
                       "('T2', 'TERRAZA', 'DOS', 0, 1)"));
    if (!sinLugares) sql(QStringLiteral("UPDATE Mesas SET X = 15, Y = 20 WHERE idMesa = 'T2'"));
    for (const char* m : {"1", "T2"}) {
      sql(QStringLiteral("INSERT INTO Ventas (Ambiente, Mesa, idUsuario, idCliente, VentaRealizada, Anulado, "
                         "Borrador, PuntoDeVenta) VALUES ('%1', '%2', 'MESERO1', 'DEF', 0, 0, 1, 1)")
              .arg(QLatin1String(m[0] == 'T' ? "TERRAZA" : "SALON"), QLatin1String(m)));
      sql(QStringLiteral("INSERT INTO MesasOcupadas (idMesa, idVenta, idUsuario) SELECT '%1', MAX(idVenta), "
                         "'MESERO1' FROM Ventas")
              .arg(QLatin1String(m)));
    }
    const QStringList antes = mesas(!sinLugares);
    const QStringList esperadosReclamos = {"SALON|1|1|MESERO1", "TERRAZA|T2|2|MESERO1"};

    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(mesas(true), antes);
    EXPECT_EQ(reclamos(), esperadosReclamos);
    // A second run of the version keeps everything as it is.
    sql(QStringLiteral("UPDATE Valores SET ValorLargo = 3 WHERE idVariable = 'DBVERSION'"));
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(mesas(true), antes);
    EXPECT_EQ(reclamos(), esperadosReclamos);
    // The terrace may now have a table 1 of its own, claimed apart.
    sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente) VALUES ('1', 'TERRAZA')"));
    sql(QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta) VALUES ('TERRAZA', '1', 2)"));
    EXPECT_FALSE(QSqlQuery(db()).exec(
        QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta) VALUES ('TERRAZA', '1', 1)")));
    // A claim names a table of its ambient, and goes with it.
    EXPECT_FALSE(QSqlQuery(db()).exec(
        QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta) VALUES ('SALON', 'T1', 1)")));
    sql(QStringLiteral("DELETE FROM Mesas WHERE idAmbiente = 'TERRAZA' AND idMesa = '1'"));
    EXPECT_EQ(reclamos(), esperadosReclamos);
  }
}

TEST_P(MesasPorAmbienteActualizacion, EveryTablePlaceAndClaimIsKeptAndTheAmbientsKeyTheirTables) {
  comprobar(false);
}

// A database made before the map's places: the tables get none.
TEST_P(MesasPorAmbienteActualizacion, ADatabaseWithoutPlacesIsUpgradedToo) { comprobar(true); }

VELMORA_EN_CADA_MOTOR(MesasPorAmbienteActualizacion);

// External databases: the stored connection string in either form, the
// active one, the version check, and a warehouse's external database. The
// main database runs on each engine; the external ones are SQLite files.
#include <QTemporaryDir>

#include "ServicioPrestado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaCore.h"
#include "cifrado/clsEncriptor.h"
#include "CadenaConexion.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/CadenaDBExterna.h"
#include "ServiciosCompania.h"

namespace {

const QString kConflicto = QString::fromUtf8(
    "No se puede conectar a la base de datos remota por diferencia entre versiones:\n\n"
    "Versión de esta base de datos (local): 7\n"
    "Version BD Externa (Sucursal Norte): 8\n\n"
    "Debe actualizar Velmora donde corresponda, de tal manera que las bases de datos sean la misma versión.");

TEST(CadenaDBExterna, SellaYLeeAmbasFormas) {
  EntornoTemporal entorno;
  const QString cadena = QStringLiteral("Provider=QMYSQL;Server=10.0.0.5;User ID=caja;Password=s3cr3t");
  const QString sellada = CadenaDBExterna::Sellar(cadena);
  EXPECT_FALSE(sellada.contains(QStringLiteral("s3cr3t")));
  EXPECT_EQ(CadenaDBExterna::Abrir(sellada), cadena);
  // Rows written before keep opening.
  EXPECT_EQ(CadenaDBExterna::Abrir(clsEncriptor().Encrypt(cadena)), cadena);
  QString alterada = sellada;
  alterada[alterada.size() - 2] = alterada[alterada.size() - 2] == u'A' ? u'B' : u'A';
  for (const QString& mala : {alterada, QStringLiteral("no es nada"), QString(), cadena})
    EXPECT_TRUE(CadenaDBExterna::Abrir(mala).isEmpty()) << mala.toStdString();
}

class DBExterna : public PruebaCore {
 protected:
  void SetUp() override {
    PruebaCore::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(carpeta_.isValid());
    ejecutar({QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) NOT NULL PRIMARY KEY, Tipo INTEGER, "
                             "ValorTexto VARCHAR(255), ValorLargo INTEGER)"),
              QStringLiteral("INSERT INTO Valores VALUES ('DBVERSION', 1, NULL, 7)"),
              QStringLiteral("CREATE TABLE DBExterna (idDBExterna VARCHAR(12) NOT NULL PRIMARY KEY, "
                             "Descripcion VARCHAR(100), CadenaConexion TEXT, Act BOOLEAN)")});
    const QString misma = crearExterna(QStringLiteral("misma"), 7);
    const QString otra = crearExterna(QStringLiteral("otra"), 8);
    agregar(QStringLiteral("MISMA"), QStringLiteral("Sucursal Sur"), CadenaDBExterna::Sellar(misma), false);
    agregar(QStringLiteral("OTRA"), QStringLiteral("Sucursal Norte"), CadenaDBExterna::Sellar(otra), true);
    agregar(QStringLiteral("VIEJA"), QStringLiteral("Antes"), clsEncriptor().Encrypt(misma), false);
    agregar(QStringLiteral("ROTA"), QStringLiteral("Rota"), QStringLiteral("no es una cadena"), false);
    agregar(QStringLiteral("VACIA"), QStringLiteral("Vacia"), CadenaDBExterna::Sellar(QString()), false);
    agregar(QStringLiteral("OLEDB"), QStringLiteral("Antigua"),
            CadenaDBExterna::Sellar(QStringLiteral("Provider=sqloledb;User Id=velmora;Data Source=servidor;")), false);
    CadenaConexion sinCarpeta;
    sinCarpeta.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
    sinCarpeta.establecer(QStringLiteral("Data Source"), carpeta_.filePath(QStringLiteral("no/hay/carpeta.db")));
    agregar(QStringLiteral("CAIDA"), QStringLiteral("Caida"), CadenaDBExterna::Sellar(sinCarpeta.texto()), false);
  }

  // A SQLite file with its own "DBVERSION"; its connection string.
  QString crearExterna(const QString& nombre, int version) {
    const QString ruta = carpeta_.filePath(nombre + QStringLiteral(".db"));
    const QString conexion = QStringLiteral("externa_") + nombre;
    {
      QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
      d.setDatabaseName(ruta);
      EXPECT_TRUE(d.open());
      QSqlQuery q(d);
      EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE Valores (idVariable VARCHAR(50) PRIMARY KEY, Tipo INTEGER, "
                                        "ValorTexto VARCHAR(255), ValorLargo INTEGER)")));
      EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Valores VALUES ('DBVERSION', 1, NULL, %1)").arg(version)));
      d.close();
    }
    QSqlDatabase::removeDatabase(conexion);
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
    c.establecer(QStringLiteral("Data Source"), ruta);
    return c.texto();
  }
  void agregar(const QString& id, const QString& descripcion, const QString& guardada, bool activa) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, CadenaConexion, Act) VALUES (?, ?, ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(descripcion);
    q.addBindValue(guardada);
    q.addBindValue(activa ? 1 : 0);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  static qint32 versionDe(clsDB& db) {
    qint32 tipo = 0, largo = 0;
    QString texto;
    EXPECT_TRUE(db.Get_Variable(QStringLiteral("DBVERSION"), tipo, texto, largo));
    return largo;
  }

  EntornoTemporal entorno_;
  QTemporaryDir carpeta_;
  MensajesGuionados mensajes;
};

TEST_P(DBExterna, PorCodigoConLaMismaVersionQuedaAbierta) {
  for (const QString& id : {QStringLiteral("MISMA"), QStringLiteral("VIEJA")}) {
    SCOPED_TRACE(id.toStdString());
    std::unique_ptr<clsDB> externa;
    std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
    ASSERT_TRUE(Core::AbrirDBExterna(externa, sintaxis, id, false, false));
    ASSERT_TRUE(externa && sintaxis);
    EXPECT_TRUE(externa->EstaAbierta());
    EXPECT_EQ(externa->CodigoDBExterna(), id);
    EXPECT_EQ(externa->NombreClase(), id == QStringLiteral("MISMA") ? QStringLiteral("Sucursal Sur") : QStringLiteral("Antes"));
    EXPECT_EQ(sintaxis->SintaxisSQL(), esSQL_SQLite);
    EXPECT_FALSE(externa->EsPrimaria());
    EXPECT_EQ(versionDe(*externa), 7);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(DBExterna, OtraVersionPorCodigoEsUnConflicto) {
  std::unique_ptr<clsDB> externa;
  std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
  EXPECT_FALSE(Core::AbrirDBExterna(externa, sintaxis, QStringLiteral("OTRA"), false, false));
  EXPECT_FALSE(externa);
  EXPECT_FALSE(sintaxis);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, kConflicto);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Conflicto de Versiones"));
  EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);

  // Told to skip the check, the same database opens.
  mensajes.limpiar();
  ASSERT_TRUE(Core::AbrirDBExterna(externa, sintaxis, QStringLiteral("OTRA"), false, true));
  EXPECT_EQ(versionDe(*externa), 8);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(DBExterna, LaActivaNoSeComparaPorVersion) {
  std::unique_ptr<clsDB> externa;
  std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
  ASSERT_TRUE(Core::AbrirDBExterna(externa, sintaxis, QString(), true, false));
  EXPECT_EQ(externa->NombreClase(), QStringLiteral("Sucursal Norte"));
  EXPECT_EQ(externa->CodigoDBExterna(), QStringLiteral("OTRA"));
  EXPECT_EQ(versionDe(*externa), 8);
  EXPECT_TRUE(mensajes.preguntas().empty());

  // No active one: nothing to open.
  ejecutar({QStringLiteral("UPDATE DBExterna SET Act = 0")});
  EXPECT_FALSE(Core::AbrirDBExterna(externa, sintaxis, QString(), true, false));
  EXPECT_FALSE(externa);
}

TEST_P(DBExterna, SinFilaOSinCadenaLegibleNoAbreNada) {
  for (const char* id : {"NOEXISTE", "ROTA", "VACIA", "O'X"}) {
    std::unique_ptr<clsDB> externa;
    std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
    EXPECT_FALSE(Core::AbrirDBExterna(externa, sintaxis, QString::fromLatin1(id), false, false)) << id;
    EXPECT_FALSE(externa) << id;
  }
  EXPECT_TRUE(mensajes.preguntas().empty());

  // A connection of the older program's kind is refused with its reason.
  {
    std::unique_ptr<clsDB> externa;
    std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
    EXPECT_FALSE(Core::AbrirDBExterna(externa, sintaxis, QStringLiteral("OLEDB"), false, false));
    EXPECT_FALSE(externa);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, CadenaDBExterna::MensajeCadenaAjena());
    mensajes.limpiar();
  }

  // A connection that fails is told by the database object itself.
  std::unique_ptr<clsDB> externa;
  std::unique_ptr<clsSQLSyntaxEngine> sintaxis;
  EXPECT_FALSE(Core::AbrirDBExterna(externa, sintaxis, QStringLiteral("CAIDA"), false, false));
  EXPECT_FALSE(externa);
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

// The session's company stands on one inventory.
class CompaniaFija : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("EMP");
    d.Inv = QStringLiteral("INV1");
    return d;
  }
};

TEST_P(DBExterna, ElDepositoDelInventarioActualEnOtraBase) {
  ejecutar({QStringLiteral("CREATE TABLE Depositos (Inv VARCHAR(10) NOT NULL, idDeposito VARCHAR(10) NOT NULL, "
                           "Tipo INTEGER, idDBExterna VARCHAR(12), PRIMARY KEY (Inv, idDeposito))"),
            QStringLiteral("INSERT INTO Depositos VALUES ('INV1', 'REMOTO', 1, 'OTRA'), ('INV1', 'LOCAL', 0, 'MISMA'), "
                           "('INV2', 'LEJOS', 1, 'MISMA'), ('INV1', 'D''1', 1, 'VIEJA')")});
  CompaniaFija compania;
  PrestarServicio<ServiciosCompania>(&compania);
  const struct {
    const char* deposito;
    const char* externa;
  } casos[] = {{"REMOTO", "OTRA"}, {"LOCAL", ""}, {"LEJOS", ""}, {"D'1", "VIEJA"}, {"NINGUNO", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(Core::DBExternaDeposito(QString::fromLatin1(c.deposito)), QString::fromLatin1(c.externa)) << c.deposito;
  RegistroServicios::Retirar<ServiciosCompania>();
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(DBExterna);

}  // namespace

// The taxpayer register import: how each line is read (dashes, check
// digits, lengths, short lines, long names, UTF-8 or Windows-1252), what it
// writes on both engines under a station's own login, and what a lost link,
// a refused line or a killed process leaves behind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include "AperturaConexion.h"
#include "ConexionDePrueba.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "EstacionMatable.h"
#include "PruebaConMotor.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "identity/clsInfoFiscalClienteDO.h"
#include "rnc/HiloImportacionRNC.h"
#include "rnc/ImportacionRNC.h"
#include "rnc/LectorRNC.h"
#include "texto/Win1252.h"

namespace {
// A valid RNC from eight digits: the DGII's check digit over the weights
// 7 9 8 6 5 4 3 2, worked out here on its own.
QString rnc(int ochoDigitos) {
  // Pads to eight digits, since each weight belongs to a place counted from the left.
  const QString n = QString::number(ochoDigitos).rightJustified(8, QLatin1Char('0'));
  static constexpr int kPesos[8] = {7, 9, 8, 6, 5, 4, 3, 2};
  int suma = 0;
  for (int i = 0; i < 8; ++i) suma += (n.at(i).unicode() - '0') * kPesos[i];
  // For 13000000 the sum is 1*7 + 3*9 = 34 and 34 % 11 = 1, so the digit is 1 and the number
  // 130000001; for 20000000 it is 14, remainder 3, digit 8. Remainders 0 and 1 need digits of
  // their own because 11 - r would give 11 and 10.
  const int r = suma % 11;
  return n + QString::number(r == 0 ? 2 : (r == 1 ? 1 : 11 - r));
}

// The register file of many valid, distinct taxpayers.
QByteArray registroDe(int lineas, int desde = 0) {
  QByteArray b;
  for (int i = 0; i < lineas; ++i)
    b += rnc(10000000 + desde + i).toLatin1() + "|CONTRIBUYENTE " + QByteArray::number(desde + i) + "|X|ACTIVO\r\n";
  return b;
}

// An invalid line keeps its name but gets no idCliente, while a skipped line gives neither. Among
// the valid ones, 130000001 and 401000016 give personeria 1; the number starting with 2 and the
// cédula give 0.
TEST(LectorRNC, CadaLineaSeLeeComoDebe) {
  clsInfoFiscalClienteDO identidad;
  const QString nombreLargo = QString(126, QLatin1Char('N'));
  struct Caso {
    QString linea;
    LectorRNC::Clase clase;
    QString idCliente;
    QString nombre;
    qint32 personeria;
  };
  using C = LectorRNC::Clase;
  const Caso casos[] = {
      {QStringLiteral("130000001|EMPRESA UNO SRL|A|B"), C::Valida, QStringLiteral("130000001"),
       QStringLiteral("EMPRESA UNO SRL"), 1},
      // Dashes and blanks around the fields change nothing.
      {QStringLiteral(" 1-30-00000-1 |  EMPRESA UNO SRL  "), C::Valida, QStringLiteral("130000001"),
       QStringLiteral("EMPRESA UNO SRL"), 1},
      {QStringLiteral("401000016|PERSONA|"), C::Valida, QStringLiteral("401000016"), QStringLiteral("PERSONA"), 1},
      {QStringLiteral("%1|OTRA").arg(rnc(20000000)), C::Valida, rnc(20000000), QStringLiteral("OTRA"), 0},
      // A cédula keeps its printed form as the code.
      {QStringLiteral("00100000009|JUAN PEREZ"), C::Valida, QStringLiteral("001-0000000-9"),
       QStringLiteral("JUAN PEREZ"), 0},
      {QStringLiteral("130000002|DIGITO MALO"), C::Invalida, {}, QStringLiteral("DIGITO MALO"), 0},
      {QStringLiteral("00100000008|CEDULA MALA"), C::Invalida, {}, QStringLiteral("CEDULA MALA"), 0},
      {QStringLiteral("1300000011|DIEZ DIGITOS"), C::Invalida, {}, QStringLiteral("DIEZ DIGITOS"), 0},
      {QStringLiteral("13000000|OCHO"), C::Invalida, {}, QStringLiteral("OCHO"), 0},
      {QStringLiteral("|SIN NUMERO"), C::Invalida, {}, QStringLiteral("SIN NUMERO"), 0},
      {QStringLiteral("13000000A|LETRA"), C::Invalida, {}, QStringLiteral("LETRA"), 0},
      {QStringLiteral("130000001|") + nombreLargo, C::Valida, QStringLiteral("130000001"), nombreLargo.left(125), 1},
      {QStringLiteral("130000001|") + nombreLargo.left(125), C::Valida, QStringLiteral("130000001"),
       nombreLargo.left(125), 1},
      // Fewer than two fields, or nothing at all: no line.
      {QStringLiteral("130000001"), C::Omitida, {}, {}, 0},
      {QStringLiteral("   "), C::Omitida, {}, {}, 0},
      {QString(), C::Omitida, {}, {}, 0},
  };
  for (const Caso& c : casos) {
    const LectorRNC::Linea l = LectorRNC::Leer(c.linea, identidad);
    EXPECT_EQ(l.clase, c.clase) << c.linea.toStdString();
    EXPECT_EQ(l.idCliente, c.idCliente) << c.linea.toStdString();
    EXPECT_EQ(l.nombre, c.nombre) << c.linea.toStdString();
    if (c.clase == C::Valida) {
      EXPECT_EQ(l.tipoCliente, 1) << c.linea.toStdString();
      EXPECT_EQ(l.personeria, c.personeria) << c.linea.toStdString();
      EXPECT_FALSE(l.rif.isEmpty()) << c.linea.toStdString();
    }
  }
  // A cut never splits a character written as two UTF-16 units.
  const QString conPar = QString(124, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + u'z';
  // The text is 124 letters, a pair of two units and a z. Cutting at 125 units would keep the
  // first half of the pair alone, so the cut steps back to 124.
  EXPECT_EQ(LectorRNC::Recortar(conPar), QString(124, QLatin1Char('a')));
}

// Each content goes through both forms of EsUTF8, over bytes in memory and over an open file, and
// they must agree. Plain ASCII and an empty file count as UTF-8; one bad sequence on any line is
// enough for false.
TEST(LectorRNC, ElTextoEsUTF8SoloCuandoTodoElArchivoLoEs) {
  struct Caso {
    QByteArray bytes;
    bool utf8;
  };
  const Caso casos[] = {
      {"", true},
      {"130000001|ABC\r\n", true},
      {"130000001|COMPA\xC3\x91\xC3\x8D" "A\r\n", true},
      {"\xEF\xBB\xBF" "130000001|X\r\n", true},
      {"130000001|COMPA\xD1\xCD" "A\r\n", false},          // Windows-1252
      {"130000001|\xC3\x91\r\n130000002|\xD1\r\n", false},  // one 1252 line makes the whole file 1252
      {"130000001|\xC0\xAF\r\n", false},                    // overlong
      {"130000001|\xED\xA0\x80\r\n", false},                // surrogate
      {"130000001|\xF4\x90\x80\x80", false},                // above U+10FFFF
      {"130000001|\xC3", false},                            // cut at the end
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(LectorRNC::EsUTF8(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("r.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(c.bytes);
    EXPECT_EQ(LectorRNC::EsUTF8(f), c.utf8) << c.bytes.toHex().toStdString();
    // Writing left the position at the end; the check has to leave it at the start, so a reader
    // can go on from the first line.
    EXPECT_EQ(f.pos(), 0);
  }
  // The line end is dropped in both encodings, and the byte order mark must go as well, or it
  // would stick to the number on the first line.
  EXPECT_EQ(LectorRNC::Decodificar("COMPA\xC3\x91\xC3\x8D" "A\r\n", true), QString::fromUtf8("COMPAÑÍA"));
  EXPECT_EQ(LectorRNC::Decodificar("\xEF\xBB\xBFX\n", true), QStringLiteral("X"));
  EXPECT_EQ(LectorRNC::Decodificar("COMPA\xD1\xCD" "A \x80\r\n", false), QString::fromUtf8("COMPAÑÍA €"));
}

// Two connections are at work: db() belongs to the test and serves to prepare, count and cut,
// while conexion_ is the station's, on which trabajo_ runs the import. Counting from the other one
// shows only what has been committed.
class ImportacionRNCPrueba : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("rnc"), conexion_, error))
        << error.toStdString();
    cadena_ = AperturaConexion::cadenaOtraConexion(conexion_);
    trabajo_ = std::make_unique<clsDB>();
    trabajo_->Conexion(conexion_);
    trabajo_->ReconexionSinPreguntar(true);
    trabajo_->ErroresSinMostrar(true);
    // The schema's own customers are not the import's.
    previos_ = 0;
    // clientes() subtracts previos_, so it must be 0 while the starting count is taken.
    previos_ = clientes();
  }
  void TearDown() override {
    // trabajo_ and conexion_ let go of the connection before the station is closed, and the
    // station is closed while db() is still there, since Cerrar is handed it. The checks allow for
    // a set-up that stopped half way.
    if (trabajo_) trabajo_->Conexion(QSqlDatabase());
    trabajo_.reset();
    conexion_ = QSqlDatabase();
    if (db().isValid()) estacion_.Cerrar(db());
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    PruebaConMotor::TearDown();
  }

  QString archivo(const QByteArray& contenido) {
    // A new name for each call, so importing twice in a test uses two files. f closes on return,
    // which writes out its buffer before the import reads it.
    const QString ruta = carpeta_.filePath(QStringLiteral("rnc%1.txt").arg(++archivos_));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return ruta;
  }
  ImportacionRNC::Resultado importar(const QString& ruta, ImportacionRNC::Observador o = {}) {
    ImportacionRNC i(*trabajo_);
    i.EstablecerObservador(std::move(o));
    return i.Importar(ruta);
  }
  qint64 clientes() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Clientes")));
    return q.next() ? q.value(0).toLongLong() - previos_ : -1;
  }
  struct Fila {
    // The -1 values keep a missing customer from passing for one with zeros.
    bool existe = false;
    QString descripcion, rif;
    int tipo = -1, personeria = -1, activo = -1;
  };
  // toString() turns a NULL name into an empty one, so the result cannot tell the two apart.
  Fila cliente(const QString& id) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral(
        "SELECT Descripcion, RIF, TipoCliente, PersoneriaCliente, Activo FROM Clientes WHERE idCliente = ?"));
    q.addBindValue(id);
    EXPECT_TRUE(q.exec());
    Fila f;
    if (!q.next()) return f;
    f = {true, q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
         q.value(4).toInt()};
    return f;
  }
  static void esperarConteo(const ImportacionRNC::Conteo& c, qint64 leidas, qint64 agregadas, qint64 presentes,
                            qint64 rechazadas) {
    EXPECT_EQ(c.leidas, leidas);
    EXPECT_EQ(c.agregadas, agregadas);
    EXPECT_EQ(c.yaPresentes, presentes);
    EXPECT_EQ(c.rechazadas, rechazadas);
  }
  // Cuts the import's link as a server gone or a closed connection would.
  void cortarEnlace() {
    // MariaDB's session is killed from the test's own connection. SQLite has no server; closing a
    // QSqlDatabase copy closes the connection that all its copies share, the one in trabajo_
    // included.
    if (motor() == MotorPrueba::MariaDB) {
      matarSesionDePrueba(db(), trabajo_->IdSesionServidor());
    } else {
      QSqlDatabase c = trabajo_->Conexion();
      c.close();
    }
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  QString cadena_;
  std::unique_ptr<clsDB> trabajo_;
  QTemporaryDir carpeta_;
  int archivos_ = 0;
  qint64 previos_ = 0;
};

TEST_P(ImportacionRNCPrueba, CadaLineaCuentaUnaVezYLosNuevosQuedanInactivos) {
  {
    // A customer already there is left as it was.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Activo) VALUES ('%1', "
                                      "'ORIGINAL', 1)")
                           .arg(rnc(30000000))));
  }
  const QByteArray nombreLargo(126, 'L');
  const QByteArray texto = "130000001|EMPRESA UNO SRL|X|Y\r\n"
                           "1-30-00000-1|EMPRESA UNO OTRA VEZ\r\n"  // the same number with dashes
                           "130000002|DIGITO MALO\r\n"
                           "1300000011|DIEZ DIGITOS\r\n"
                           "\r\n"
                           "SIN SEPARADOR\r\n"
                           "00100000009|JUAN PEREZ\r\n"
                           "401000016|" + nombreLargo + "\r\n" +
                           rnc(30000000).toLatin1() + "|NUEVO NOMBRE\r\n" +
                           rnc(20000000).toLatin1() + "|";  // the last line without its line end
  const ImportacionRNC::Resultado r = importar(archivo(texto));
  ASSERT_TRUE(r.exito) << r.error.toStdString();
  // Of the ten lines, the four added are 130000001, the cédula, 401000016 and rnc(20000000). The
  // dashed repeat and the customer put in beforehand are already present, and the wrong digit and
  // the ten digits are rejected. The blank line and the one without separator count only as read.
  esperarConteo(r.conteo, 10, 4, 2, 2);
  EXPECT_EQ(r.conteo.agregadas + r.conteo.yaPresentes + r.conteo.rechazadas, 8);  // the lines of two fields
  EXPECT_EQ(clientes(), 5);

  const Fila uno = cliente(QStringLiteral("130000001"));
  ASSERT_TRUE(uno.existe);
  EXPECT_EQ(uno.descripcion, QStringLiteral("EMPRESA UNO SRL"));
  EXPECT_EQ(uno.rif, QStringLiteral("130000001"));
  EXPECT_EQ(uno.tipo, 1);
  EXPECT_EQ(uno.personeria, 1);
  EXPECT_EQ(uno.activo, 0);
  const Fila cedula = cliente(QStringLiteral("001-0000000-9"));
  ASSERT_TRUE(cedula.existe);
  EXPECT_EQ(cedula.personeria, 0);
  EXPECT_EQ(cedula.activo, 0);
  EXPECT_EQ(cliente(QStringLiteral("401000016")).descripcion, QString(125, QLatin1Char('L')));
  const Fila original = cliente(rnc(30000000));
  EXPECT_EQ(original.descripcion, QStringLiteral("ORIGINAL"));
  EXPECT_EQ(original.activo, 1);
  // A name left empty is no name.
  const Fila sinNombre = cliente(rnc(20000000));
  ASSERT_TRUE(sinNombre.existe);
  QSqlQuery q(db());
  // Asks again without cliente(), which would show NULL as an empty text.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = '%1'").arg(rnc(20000000))));
  ASSERT_TRUE(q.next());
  EXPECT_TRUE(q.value(0).isNull());

  EXPECT_EQ(ImportacionRNC::Resumen(r), QStringLiteral("Operación finalizada. \n\nNuevos clientes registrados: 4\n"
                                                       "Clientes no registrados: 2\nLineas con errores: 2\n"
                                                       "Lineas leídas: 10"));

  // The same file again adds nothing.
  const ImportacionRNC::Resultado otra = importar(archivo(texto));
  ASSERT_TRUE(otra.exito);
  // The four added before are now present, which makes 2 + 4 = 6; the rejected lines are rejected
  // again.
  esperarConteo(otra.conteo, 10, 0, 6, 2);
  EXPECT_EQ(clientes(), 5);
}

TEST_P(ImportacionRNCPrueba, LosNombresLleganEnteros) {
  struct Caso {
    QByteArray archivo;
    const char* nombre;
  };
  const Caso casos[] = {
      {"%1|COMPA\xC3\x91\xC3\x8D" "A \xE2\x82\xAC\r\n", "COMPAÑÍA €"},  // UTF-8
      {"%1|COMPA\xD1\xCD" "A \x80\r\n", "COMPAÑÍA €"},                  // Windows-1252
      {"\xEF\xBB\xBF%1|\xC3\x91" "AND\xC3\x9A\r\n", "ÑANDÚ"},           // UTF-8 with its mark
  };
  int n = 0;
  for (const Caso& c : casos) {
    // A separate customer for each case, as a repeated number would count as present and keep the
    // earlier name.
    const QString id = rnc(40000000 + ++n);
    QByteArray b = c.archivo;
    b.replace("%1", id.toLatin1());
    const ImportacionRNC::Resultado r = importar(archivo(b));
    ASSERT_TRUE(r.exito);
    EXPECT_EQ(r.conteo.agregadas, 1);
    EXPECT_EQ(cliente(id).descripcion, QString::fromUtf8(c.nombre)) << n;
  }
}

TEST_P(ImportacionRNCPrueba, SeConfirmaCadaMilLineas) {
  // What the other stations see while the import runs: whole batches.
  QList<qint64> vistos;
  const ImportacionRNC::Resultado r = importar(archivo(registroDe(2500)), [&](const ImportacionRNC::Avance& a) {
    if (a.linea % 500 == 0) vistos << clientes();
  });
  ASSERT_TRUE(r.exito) << r.error.toStdString();
  esperarConteo(r.conteo, 2500, 2500, 0, 0);
  // SQLite readers see the last commit; so does a MariaDB reader.
  EXPECT_EQ(vistos, (QList<qint64>{0, 0, 1000, 1000, 2000}));
  // The last 500 lines do not fill a batch and are committed at the end.
  EXPECT_EQ(clientes(), 2500);
}

TEST_P(ImportacionRNCPrueba, UnEnlacePerdidoDetieneLaImportacionYConservaLoConfirmado) {
  bool cortado = false;
  const ImportacionRNC::Resultado r = importar(archivo(registroDe(3000)), [&](const ImportacionRNC::Avance& a) {
    if (a.linea == 1500 && !cortado) {
      cortado = true;
      cortarEnlace();
    }
  });
  ASSERT_TRUE(cortado);
  EXPECT_FALSE(r.exito);
  EXPECT_TRUE(r.enlacePerdido);
  EXPECT_EQ(r.ultimaLineaConfirmada, 1000);
  // The counts go back to the last commit: lines from 1001 on were read, but they are not counted
  // because their batch was lost.
  esperarConteo(r.conteo, 1000, 1000, 0, 0);
  EXPECT_TRUE(r.error.startsWith(QStringLiteral("Se perdió la conexión con la base de datos y la importación se "
                                                "detuvo. Quedó registrado lo importado hasta la línea 1000.")))
      << r.error.toStdString();
  EXPECT_TRUE(r.error.contains(QStringLiteral("Nuevos clientes registrados: 1000")));
  // The first batch stays whole; nothing of the second was written.
  EXPECT_EQ(clientes(), 1000);
  EXPECT_TRUE(cliente(rnc(10000999)).existe);
  EXPECT_FALSE(cliente(rnc(10001000)).existe);
}

TEST_P(ImportacionRNCPrueba, UnaLineaQueLaBaseRechazaNoSeLlevaSuLote) {
  // The sixth line of the file, so rows of the same batch come both before and after it.
  const QString vetado = rnc(10000005);
  QSqlQuery q(db());
  // The engines write a refusing trigger differently: RAISE(ABORT) in SQLite, SIGNAL with SQLSTATE
  // 45000 in MariaDB. Both undo just the refused statement, so the rest of the batch can go on.
  if (motor() == MotorPrueba::SQLite)
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER veto BEFORE INSERT ON Clientes WHEN NEW.idCliente = '%1' "
                                      "BEGIN SELECT RAISE(ABORT, 'vetado'); END")
                           .arg(vetado)));
  else
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER veto BEFORE INSERT ON Clientes FOR EACH ROW BEGIN IF "
                                      "NEW.idCliente = '%1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'vetado'; "
                                      "END IF; END")
                           .arg(vetado)))
        << q.lastError().text().toStdString();
  const ImportacionRNC::Resultado r = importar(archivo(registroDe(20)));
  ASSERT_TRUE(r.exito) << r.error.toStdString();
  esperarConteo(r.conteo, 20, 19, 0, 1);
  EXPECT_EQ(clientes(), 19);
  EXPECT_FALSE(cliente(vetado).existe);

  // A database that refuses every line stops the import instead.
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TRIGGER veto")));
  if (motor() == MotorPrueba::SQLite)
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TRIGGER veto BEFORE INSERT ON Clientes BEGIN SELECT RAISE(ABORT, 'vetado'); END")));
  else
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER veto BEFORE INSERT ON Clientes FOR EACH ROW SIGNAL SQLSTATE "
                                      "'45000' SET MESSAGE_TEXT = 'vetado'")));
  // Starting at 100 gives numbers not stored yet, so a line has to be inserted and meets the
  // trigger instead of counting as present.
  const ImportacionRNC::Resultado todo = importar(archivo(registroDe(50, 100)));
  EXPECT_FALSE(todo.exito);
  // The link still stands, so the stop must not be reported as a lost connection; the error
  // carries the database's own text instead.
  EXPECT_FALSE(todo.enlacePerdido);
  EXPECT_TRUE(todo.error.startsWith(QStringLiteral("La importación se detuvo: "))) << todo.error.toStdString();
  EXPECT_TRUE(todo.error.contains(QStringLiteral("vetado"))) << todo.error.toStdString();
  EXPECT_EQ(clientes(), 19);
}

TEST_P(ImportacionRNCPrueba, UnProcesoMatadoDejaSoloLotesEnteros) {
  const QString ruta = archivo(registroDe(3000));
  EstacionMatable hijo;
  const QString cadena = cadena_;
  ASSERT_TRUE(hijo.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
    // The child imports on a connection of its own under the station's login.
    QSqlDatabase c;
    if (!AperturaConexion::abrir(c, QStringLiteral("rnc_hijo"), cadena)) return;
    clsDB db;
    db.Conexion(c);
    db.ReconexionSinPreguntar(true);
    db.ErroresSinMostrar(true);
    ImportacionRNC i(db);
    i.EstablecerObservador([&](const ImportacionRNC::Avance& a) {
      if (a.linea == 2500) detenerse();
    });
    i.Importar(ruta);
  }));
  ASSERT_TRUE(hijo.MatarAlDetenerse());
  EXPECT_EQ(clientes(), 2000);
  EXPECT_TRUE(cliente(rnc(10001999)).existe);
  EXPECT_FALSE(cliente(rnc(10002000)).existe);
  // Run again, the import adds what the killed one did not commit.
  const ImportacionRNC::Resultado r = importar(ruta);
  ASSERT_TRUE(r.exito) << r.error.toStdString();
  esperarConteo(r.conteo, 3000, 1000, 2000, 0);
  EXPECT_EQ(clientes(), 3000);
}

TEST_P(ImportacionRNCPrueba, ElHiloInformaPorSenalesYUsaSuPropiaConexion) {
  const QString ruta = archivo(registroDe(1500));
  HiloImportacionRNC hilo(cadena_, ruta);
  QList<qint64> posiciones;
  qint64 total = 0;
  std::optional<ImportacionRNC::Resultado> fin;
  Qt::HANDLE hiloDeProgreso = nullptr;
  QEventLoop espera;
  // espera is the context object and lives in this thread, so signals sent from the worker arrive
  // queued and the lambdas can write the local variables without a lock.
  QObject::connect(&hilo, &HiloImportacionRNC::Progreso, &espera, [&](qint64 leidos, qint64 t) {
    posiciones << leidos;
    total = t;
    hiloDeProgreso = QThread::currentThreadId();
  });
  QObject::connect(&hilo, &HiloImportacionRNC::Terminada, &espera, [&](const ImportacionRNC::Resultado& r) {
    fin = r;
    espera.quit();
  });
  // An import that never ends would leave exec() waiting forever; after a minute the loop quits
  // and the check on fin fails instead.
  QTimer::singleShot(60000, &espera, &QEventLoop::quit);
  // Starting before exec() loses nothing: a queued Terminada waits for the loop to run, so its
  // quit() cannot come too early.
  hilo.Iniciar();
  espera.exec();
  ASSERT_TRUE(fin.has_value());
  ASSERT_TRUE(fin->exito) << fin->error.toStdString();
  esperarConteo(fin->conteo, 1500, 1500, 0, 0);
  EXPECT_EQ(hiloDeProgreso, QThread::currentThreadId());  // queued to this thread
  ASSERT_FALSE(posiciones.isEmpty());
  // Progress comes in a limited number of steps and not once a line, so 1500 lines do not flood
  // the event queue.
  EXPECT_LE(posiciones.size(), HiloImportacionRNC::kPasosProgreso + 1);
  EXPECT_EQ(posiciones.back(), total);
  EXPECT_TRUE(std::is_sorted(posiciones.begin(), posiciones.end()));
  EXPECT_EQ(clientes(), 1500);

  // A file that cannot be opened fails with no detail.
  HiloImportacionRNC otro(cadena_, carpeta_.filePath(QStringLiteral("no-existe.txt")));
  // Emptied so that the first import's result cannot pass for this one's.
  fin.reset();
  QObject::connect(&otro, &HiloImportacionRNC::Terminada, &espera, [&](const ImportacionRNC::Resultado& r) {
    fin = r;
    espera.quit();
  });
  otro.Iniciar();
  espera.exec();
  ASSERT_TRUE(fin.has_value());
  EXPECT_FALSE(fin->exito);
  EXPECT_TRUE(fin->error.isEmpty());
}

VELMORA_EN_CADA_MOTOR(ImportacionRNCPrueba);
}  // namespace

// The Ferrow sales file on each engine, read under the program's own login:
// the day's total (other companies and branches, annulled and unfinished
// sales and the midnight edges left out), the file byte for byte with and
// without quotes, the forced name, a folder that cannot be written, a query
// that fails, the unattended run and the mail, sent and refused.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "ServidorSMTPDePrueba.h"
#include "clsImpExp.h"
#include "clsZelVuzazir.h"
#include "ferrow/ExportacionFerrow.h"
#include "numeros/Monto.h"
#include "opciones/clsOpcionManager.h"
#include "ui/frmOpciones.h"

namespace {
// The text must be a readable number with a decimal point, since the result is dereferenced
// without a check; only literals are passed here.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// A leap day has month ends on both sides, so the neighbouring sales of 28 February and 1 March
// test the limits of the day across a change of month.
const QDate kDia(2024, 2, 29);

class Ferrow : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // OTRA has a branch with the same code DEF as the main company, so filtering by branch alone
    // would let its sales in. S2 does the reverse: same company, another branch.
    for (const char* s : {
             "INSERT INTO Companias (idCompania, Descripcion, Activo) VALUES ('OTRA', 'OTRA EMPRESA', 1)",
             "INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('OTRA', 'DEF', "
             "'DEF', 'OTRA SEDE')",
             "INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('DEF', 'S2', 'DEF', "
             "'SEGUNDA SEDE')",
         })
      sql(s);
    // What counts on 29 February: 100 + 50 + 0.5 without taxes.
    venta("DEF", "DEF", "2024-02-29 00:00:00", "116", "16");
    venta("DEF", "DEF", "2024-02-29 20:30:00", "50.5", "0.5");  // after the sales day's end hour
    // The last second of the day still counts, and its small amount would show in the total if it
    // were lost.
    venta("DEF", "DEF", "2024-02-29 23:59:59", "0.58", "0.08");
    // What does not.
    venta("DEF", "DEF", "2024-02-28 23:59:59", "7", "0");
    // Midnight opens the next day, so this sale belongs to 1 March and the range must stop short
    // of it.
    venta("DEF", "DEF", "2024-03-01 00:00:00", "9", "0");
    // This sale is completed as well as annulled, so nothing but the annulled flag can leave it
    // out.
    venta("DEF", "DEF", "2024-02-29 12:00:00", "1000", "0", true, true);    // annulled
    venta("DEF", "DEF", "2024-02-29 12:00:00", "2000", "0", false, false);  // never completed
    venta("OTRA", "DEF", "2024-02-29 12:00:00", "3000", "0");
    venta("DEF", "S2", "2024-02-29 12:00:00", "4000", "0");

    QSqlDatabase conexion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("ferrow"), conexion, error))
        << error.toStdString();
    puesto_.Conexion(conexion);
    impexp_.EstablecerOrigenVentas(&puesto_, QStringLiteral("DEF"), QStringLiteral("DEF"));
    // The letter ñ is there to test the encoding of the file, where it must come out as the single
    // byte F1.
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eCodigoTienda, QStringLiteral("T-ñ14")));
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eCarpetaDestino, carpeta_.path()));
    // Without this the report date would follow the day given to impexp_, 5 March 2026, on which
    // there are no sales.
    fechaReporte(kDia);
  }
  void TearDown() override {
    // The copy held by puesto_ goes first, then the station closes its connection through db(),
    // and only then does the base class clean up.
    puesto_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  // Amounts are bound as text, so a value such as 0.58 does not pass through binary floating point
  // on its way to the column. By default a sale is completed and not annulled.
  void venta(const char* compania, const char* sede, const char* validada, const char* granTotal, const char* impuestos,
             bool realizada = true, bool anulada = false) {
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, FechaValidacion, GranTotal, Impuestos, "
                       "VentaRealizada, Anulado) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(QString::fromLatin1(compania));
    q.addBindValue(QString::fromLatin1(sede));
    q.addBindValue(QString::fromLatin1(validada));
    q.addBindValue(QString::fromLatin1(granTotal));
    q.addBindValue(QString::fromLatin1(impuestos));
    q.addBindValue(realizada ? 1 : 0);
    q.addBindValue(anulada ? 1 : 0);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The date is stored as three separate options, so all three must be set together to name a real
  // day.
  void fechaReporte(const QDate& d) {
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eFechaReporteDia, d.day()));
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eFechaReporteMes, d.month()));
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eFechaReporteAnno, d.year()));
  }
  // Gives direct access to the total of a day, without the file, the rounding or the settings that
  // the runs through impexp_ bring in.
  ExportacionFerrow exportacion() {
    return ExportacionFerrow(impexp_, puesto_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  }
  QByteArray leer(const QString& nombre) {
    QFile f(QDir(carpeta_.path()).filePath(nombre));
    // The marker text tells a missing file from an empty one when a comparison fails.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("(no hay archivo)");
    return f.readAll();
  }
  // The file is closed when f goes out of scope, so the bytes are in place when the helper
  // returns.
  void escribir(const QString& nombre, const QByteArray& bytes) {
    QFile f(QDir(carpeta_.path()).filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Every registry value is written in the stored form; the fresh read of
  // option 14 sees it.
  void comillas(bool si) { ASSERT_TRUE(impexp_.Establecer(clsImpExp::eMostrarComillas, si ? 1 : 0)); }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  clsZelVuzazir zel_;
  // Members are initialised in the order of their declaration, and this one needs zel_ just as
  // impexp_ needs this one. Moving any of the three would use an object before it is built.
  clsOpcionManager opciones_{zel_};
  clsImpExp impexp_{opciones_, QDate(2026, 3, 5), QStringLiteral("/srv/sin-datos")};
  EstacionDiaria estacion_;
  clsDB puesto_;
  QTemporaryDir carpeta_;
};

TEST_P(Ferrow, ElTotalDelDiaEsDeLaCompaniaYSedeActualesDeMedianocheAMedianoche) {
  struct Caso {
    QDate dia;
    bool conImpuestos;
    const char* total;
  };
  // Without taxes the leap day gives 100 + 50 + 0.5 = 150.5; with them, 116 + 50.5 + 0.58 =
  // 167.08. Each neighbouring day gets only its own sale, and 2 March, which has none, gives 0.
  const Caso casos[] = {
      {kDia, false, "150.5"},          {kDia, true, "167.08"},          {QDate(2024, 2, 28), false, "7"},
      {QDate(2024, 3, 1), false, "9"}, {QDate(2024, 3, 2), false, "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString() + (c.conImpuestos ? " con impuestos" : ""));
    // The total starts at -1 so that the 0 expected for 2 March must have been written by the
    // call.
    Monto total = M("-1");
    QString error;
    ASSERT_TRUE(exportacion().TotalVentasDia(c.dia, total, c.conImpuestos, error)) << error.toStdString();
    EXPECT_EQ(total, M(c.total));
  }
  Monto otra;
  QString error;
  // The same day and branch code under the other company give only its own 3000.
  ASSERT_TRUE(ExportacionFerrow(impexp_, puesto_, QStringLiteral("OTRA"), QStringLiteral("DEF"))
                  .TotalVentasDia(kDia, otra, false, error));
  EXPECT_EQ(otra, M("3000"));
}

TEST_P(Ferrow, ElArchivoByteAByteConYSinComillas) {
  struct Caso {
    bool comillas;
    int horas, minutos;
    const char* bytes;
  };
  // The total 150.5 is rounded to 151. Quotes surround the hour and the date but not the code or
  // the amount, and that form alone ends in a comma. The second case shows 7 and 5 padded to
  // 07:05. The end hour is only printed: the sale of 20:30 counts although the hour is 19. The
  // literals are split after \xF1 because a hexadecimal escape would take in the digits that
  // follow.
  const Caso casos[] = {
      {true, 19, 0,
       "T-\xF1"
       "14,151,\"19:00\",\"29/02/2024\","},
      {false, 7, 5,
       "T-\xF1"
       "14,151,07:05,29/02/2024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bytes);
    comillas(c.comillas);
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eHoraFinalVentaHoras, c.horas));
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eHoraFinalVentaMinutos, c.minutos));
    const ResultadoModoLote r = impexp_.ExportarFerrow(true);
    EXPECT_EQ(r.codigoSalida, 0) << r.mensaje.toStdString();
    // Both rounds write the same name, and the second content is shorter, so leftovers of the
    // first would show here.
    EXPECT_EQ(leer(QStringLiteral("240229.txt")), QByteArray(c.bytes));
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(Ferrow, UnNombreForzadoSeUsaTalCualYReemplazaAlAnterior) {
  comillas(false);
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eNombreArchivo, QStringLiteral("ventas_ferrow.dat")));
  // The old content has 38 bytes and the new one 26, so a file that was overwritten but not cut
  // would keep a tail.
  escribir(QStringLiteral("ventas_ferrow.dat"), "viejo contenido mas largo que el nuevo");
  ASSERT_EQ(impexp_.ExportarFerrow(true).codigoSalida, 0);
  EXPECT_EQ(leer(QStringLiteral("ventas_ferrow.dat")), QByteArray("T-\xF1"
                                                                  "14,151,19:00,29/02/2024"));
  // A single entry means that neither the dated name nor a temporary file was left beside the
  // forced one.
  EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("ventas_ferrow.dat")});
}

TEST_P(Ferrow, UnaCarpetaQueNoSePuedeEscribirFallaConLaRuta) {
  // Below a plain file no folder can ever be made.
  escribir(QStringLiteral("archivo"), "x");
  // A plain file in the middle of the path blocks creation whatever permissions the user running
  // the tests has.
  const QString carpeta = QDir(carpeta_.path()).filePath(QStringLiteral("archivo/ferrow"));
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eCarpetaDestino, carpeta));
  const ResultadoModoLote r = impexp_.ExportarFerrow(true);
  EXPECT_EQ(r.codigoSalida, clsImpExp::kSalidaFallida);
  EXPECT_EQ(r.mensaje,
            QStringLiteral("Error en acceso a la ruta/archivo:\n") + carpeta + QStringLiteral("/240229.txt"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(Ferrow, UnaConsultaFallidaNoEscribeCeroYDejaElArchivoAnterior) {
  escribir(QStringLiteral("240229.txt"), "anterior");
  sql("ALTER TABLE Ventas RENAME TO VentasApartadas");
  const ResultadoModoLote r = impexp_.ExportarFerrow(true);
  // The table gets its name back before any check, so a failed check cannot leave it renamed.
  sql("ALTER TABLE VentasApartadas RENAME TO Ventas");
  EXPECT_EQ(r.codigoSalida, clsImpExp::kSalidaFallida);
  EXPECT_TRUE(r.mensaje.startsWith(QStringLiteral("No se pudo leer el total de ventas del día 29/02/2024")))
      << r.mensaje.toStdString();
  // A failed query must not be taken for a day without sales: no zero is written and the earlier
  // file keeps its bytes.
  EXPECT_EQ(leer(QStringLiteral("240229.txt")), QByteArray("anterior"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(Ferrow, DesatendidoEsElDiaAnteriorDelServidor) {
  comillas(false);
  // The server's own clock, read the way the export reads it.
  QSqlQuery q(puesto_.Conexion());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT ") + puesto_.Sintaxis().AhoraServidor()) && q.next());
  // Yesterday is counted from the server's date, not from the local clock, and the report date
  // stored in SetUp plays no part in this mode.
  const QDate ayer = clsRecordset::FechaHoraDe(q.value(0)).date().addDays(-1);
  // The digits of the hour are not format letters in Qt, so toString copies them as they are after
  // the date. The amount 12.5 then appears in the file as 13.
  venta("DEF", "DEF", qPrintable(ayer.toString(QStringLiteral("yyyy-MM-dd 10:00:00"))), "12.5", "0");
  const ResultadoModoLote r = impexp_.VentanaImpExp(QStringLiteral("FERROW"));
  EXPECT_EQ(r.codigoSalida, 0) << r.mensaje.toStdString();
  const QString nombre = ayer.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
  // The expected line is converted to Latin-1, the encoding of the file.
  EXPECT_EQ(leer(nombre), (QStringLiteral("T-ñ14,13,19:00,") + ayer.toString(QStringLiteral("dd/MM/yyyy"))).toLatin1());
}

TEST_P(Ferrow, ElCorreoSeEnviaSoloTrasEscribirYSuFallaSeInforma) {
  comillas(true);
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eEnviarEmail, 1));
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eDireccionEmail, QStringLiteral("ventas@ferrow.example")));
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eSMTPServidor, QStringLiteral("127.0.0.1")));
  // Zero selects an unencrypted connection, which is what the test server speaks in its Plano
  // mode.
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eSMTPSeguridad, 0));
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eSMTPRemitente, QStringLiteral("tienda@velmora.example")));

  {
    ServidorSMTPDePrueba servidor(ServidorSMTPDePrueba::Modo::Plano);
    ASSERT_TRUE(impexp_.Establecer(clsImpExp::eSMTPPuerto, servidor.puerto()));
    const ResultadoModoLote r = impexp_.ExportarFerrow(true);
    EXPECT_EQ(r.codigoSalida, 0) << r.mensaje.toStdString();
    // The count is asserted before the list is indexed, so a mail that did not arrive ends the
    // test instead of reading past the end.
    ASSERT_EQ(servidor.correos().size(), 1);
    EXPECT_EQ(servidor.correos()[0].destinatarios, QList<QByteArray>{"ventas@ferrow.example"});
    EXPECT_TRUE(servidor.correos()[0].datos.contains("240229.txt"));
  }

  // A port where nothing listens: the file is written, the run fails.
  QFile::remove(QDir(carpeta_.path()).filePath(QStringLiteral("240229.txt")));
  qint32 cerrado = 0;
  {
    QTcpServer s;
    // Port 0 lets the system pick a free one. The server closes at the end of the block, which
    // leaves a port number where connections are refused.
    ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
    cerrado = s.serverPort();
  }
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eSMTPPuerto, cerrado));
  for (const bool interactivo : {true, false}) {
    SCOPED_TRACE(interactivo ? "interactivo" : "desatendido");
    // The unattended run writes yesterday's file under another name, so the 240229.txt read after
    // the loop is the work of the interactive run.
    const ResultadoModoLote r =
        interactivo ? impexp_.ExportarFerrow(true) : impexp_.VentanaImpExp(QStringLiteral("ferrow"));
    EXPECT_EQ(r.codigoSalida, clsImpExp::kSalidaFallida);
    EXPECT_FALSE(r.mensaje.isEmpty());
  }
  EXPECT_EQ(leer(QStringLiteral("240229.txt")), QByteArray("T-\xF1"
                                                           "14,151,\"19:00\",\"29/02/2024\","));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // No address: nothing is sent and the run says why.
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eDireccionEmail, QString()));
  const ResultadoModoLote r = impexp_.ExportarFerrow(true);
  EXPECT_EQ(r.codigoSalida, clsImpExp::kSalidaFallida);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("dirección e-mail")));
}

// The window's category 1 saves the date picked and writes that day's file.
TEST_P(Ferrow, LaCategoriaDeLaVentanaEscribeElDiaElegido) {
  comillas(false);
  impexp::frmOpciones v(impexp_);
  v.Cargar();
  // The stored date is still the 29th; the file for the 28th, with its total of 7, shows that the
  // window saved the picked day before exporting.
  v.findChild<QDateEdit*>(QStringLiteral("dC1_FechaMovimiento"))->setDate(QDate(2024, 2, 28));
  auto* tv = v.findChild<QTreeWidget*>(QStringLiteral("tvOpciones"));
  // The first top-level item leads to category 1; the signal is emitted by hand in place of a
  // click.
  emit tv->itemClicked(tv->topLevelItem(0), 0);
  ASSERT_EQ(v.CategoriaActual(), 1);
  v.bGuardar_Click();
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La operación finalizó con éxito."));
  EXPECT_EQ(leer(QStringLiteral("240228.txt")), QByteArray("T-\xF1"
                                                           "14,7,19:00,28/02/2024"));

  // A failure tells its reason under the window's heading.
  ASSERT_TRUE(impexp_.Establecer(clsImpExp::eCarpetaDestino, QStringLiteral("/proc/no-se-puede")));
  // The folder was changed outside the window, so it is loaded again to make the window work with
  // the new value.
  v.Cargar();
  v.bGuardar_Click();
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(
      QStringLiteral("Ocurrió uno o más errores en la operación:\n\nError en acceso a la ruta/archivo:")))
      << mensajes_.ultima().texto.toStdString();
}

VELMORA_EN_CADA_MOTOR(Ferrow);

TEST(FerrowFormato, ElTotalRedondeaLasMitadesLejosDeCero) {
  struct Caso {
    const char* total;
    const char* texto;
  };
  // 2.5 becoming 3 rules out rounding halves to the even number, and -0.5 becoming -1 rules out
  // rounding them upwards. 1.4999 stays at 1, so the value is not rounded first to fewer decimals
  // and then again.
  for (const Caso& c : {Caso{"0", "0"}, Caso{"0.4", "0"}, Caso{"0.5", "1"}, Caso{"2.5", "3"}, Caso{"1.4999", "1"},
                        Caso{"-0.5", "-1"}, Caso{"-2.4", "-2"}, Caso{"1234567.5", "1234568"}})
    EXPECT_EQ(ExportacionFerrow::FormatoTotal(M(c.total)), QString::fromLatin1(c.texto)) << c.total;
}

TEST(FerrowFormato, ElNombreDelArchivo) {
  // The date gives two digits each for year, month and day, and 2009 keeps its zero as 09. A
  // forced name replaces all of it, and no extension is added.
  EXPECT_EQ(ExportacionFerrow::NombreArchivo(QDate(2024, 3, 5), QString()), QStringLiteral("240305.txt"));
  EXPECT_EQ(ExportacionFerrow::NombreArchivo(QDate(2009, 12, 31), QString()), QStringLiteral("091231.txt"));
  EXPECT_EQ(ExportacionFerrow::NombreArchivo(QDate(2024, 3, 5), QStringLiteral("hoy")), QStringLiteral("hoy"));
}
}  // namespace

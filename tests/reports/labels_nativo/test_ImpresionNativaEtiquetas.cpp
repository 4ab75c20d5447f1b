// Native label printing on both engines through a recording print server:
// the rows of a run, the barcode of each label, the checks that refuse a
// run before anything is written or printed, a failing insert, a refusing
// printer, and two stations printing at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "CadenasReportes.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "EstacionEnHilo.h"
#include "PruebaServiciosDB.h"
#include "RegistroServicios.h"
#include "clsRecordset.h"
#include "SpoolerGrabado.h"
#include "entorno/RegionalVelmora.h"
#include "componente/DocumentoReporte.h"
#include "labels/ImpresionNativaEtiquetas.h"
#include "labels/clsEtiquetas.h"

namespace {

// Dereferenced with no check, so the literal must parse; decimals go after a point, as in "0.112".
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Gives the tests a commercial name of their own to set, apart from the company's name, so that
// the two columns of a row can be told from each other.
class AplicacionNativa : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  QString nombreComercial;
  QString Compania_NombreComercial() const override { return nombreComercial; }
};

// The recording server, with a look at the table while a job starts (the
// run's rows exist then) and an action of the test at that moment.
class SpoolerMirando : public SpoolerGrabado {
 public:
  std::function<void()> alIniciar;
  int IniciarTrabajo(const QString& cola, const QString& documento, QString& error) override {
    // The action runs once. It is moved out and the member set to null before the call, since a
    // moved-from std::function has no defined content, and a job started from inside the action,
    // or a later one, must not run it again.
    if (alIniciar) {
      auto f = std::move(alIniciar);
      alIniciar = nullptr;
      f();
    }
    return SpoolerGrabado::IniciarTrabajo(cola, documento, error);
  }
};

// Ends in a blank because the item's code is added to it: with GOMA the message closes with "Item
// GOMA", and for an empty queue it stands alone.
const QString kError = QStringLiteral("Error al intentar procesar etiquetas correspondiente al Item ");

// Each test prints through a real engine, a real table and a real template, and only the print
// server is replaced. Setup goes through db(), while the engine works on conexion, so the table is
// looked at from outside the connection that prints.
class EtiquetasNativas : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The regional settings belong to the whole process, not to the fixture, so TearDown has to
    // restore them or later tests would run with these.
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    QString error;
    ASSERT_TRUE(estacion.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("etqn"), conexion, error))
        << error.toStdString();
    programa = std::make_unique<clsDB>();
    programa->Conexion(conexion);
    app = std::make_unique<AplicacionNativa>(programa.get());
    // The barcode of a layer is looked up by inventory, item, unit and layer, so the company's
    // inventory must be the INV of the rows below.
    app->Compania_().Inventario = QStringLiteral("INV");
    app->Compania_().Nombre = QStringLiteral("Comercial Sumo");
    app->nombreComercial = QStringLiteral("Sumo");
    // LAPIZ and GOMA differ in one thing that matters: the layer C1 of LAPIZ has the barcode
    // 7591111 and that of GOMA has none. A GOMA label therefore needs a barcode in its own record.
    for (const char* sql : {"INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV', 'I')",
                            "INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('UND', 'U')",
                            "INSERT INTO Items (idItem, Descripcion) VALUES ('LAPIZ', 'Lapiz')",
                            "INSERT INTO Items (idItem, Descripcion) VALUES ('GOMA', 'Goma')",
                            "INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('LAPIZ', 'UND')",
                            "INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('GOMA', 'UND')",
                            "INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV', 'LAPIZ', 'UND')",
                            "INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV', 'GOMA', 'UND')",
                            "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CapaBarcode) "
                            "VALUES ('INV', 'LAPIZ', 'UND', 'C1', '7591111')",
                            "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                            "VALUES ('INV', 'GOMA', 'UND', 'C1')"})
      ejecutar(QString::fromLatin1(sql));
    motorEtiquetas = std::make_unique<clsEtiquetas>(app.get(), carpeta.path());
    // A time well away from midnight, so that a row that kept it would differ from the expected
    // date at 00:00.
    motorEtiquetas->FechaEtiqueta(QDateTime(QDate(2026, 5, 17), QTime(15, 42, 7)));
    spooler->impresoras = {QStringLiteral("Oficina"), QStringLiteral("Zebra")};
    spooler->predeterminada = QStringLiteral("Oficina");
    QDir().mkpath(carpetaPlantillas());
    plantilla = enPlantillas(QStringLiteral("etiqueta.txt"));
    // The square brackets are there for the tests: they frame each detail line, and lineasImpresas
    // finds the labels in the printed bytes by them.
    escribir(plantilla,
             "<enc_i></enc_i><enc_p></enc_p><pie_p></pie_p>"
             "<detalle>[<ct Renglon 2>|<ct cpoCODIGOITEM 6>|<ct cpoBARCODE 10>]<br></detalle><pie_i></pie_i>");
    // The list has one definition, so Formato 1 is the one number a label can use here. The engine
    // is built earlier because RutaEtiquetasN answers with the folder given to its constructor.
    definiciones(clsEtiquetas::RutaEtiquetasN(), {{plantilla, QStringLiteral("Zebra")}});
  }
  // Engine, application and clsDB go in that order, each before the object it uses, and the
  // connection handle is emptied before the station closes. After a skipped SetUp the pointers are
  // null and the resets do nothing.
  void TearDown() override {
    motorEtiquetas.reset();
    app.reset();
    programa.reset();
    conexion = QSqlDatabase();
    if (db().isOpen()) estacion.Cerrar(db());
    RegionalVelmora::restablecer();
    PruebaServiciosDB::TearDown();
  }

  QString carpetaPlantillas() const { return QDir(carpeta.path()).filePath(QStringLiteral("PlantillasImpresion/Etiquetas")); }
  QString enPlantillas(const QString& nombre) const { return QDir(carpetaPlantillas()).filePath(nombre); }
  // The folder must exist, as opening a file does not create it; SetUp makes the templates folder
  // first. An existing file is cut to zero length, so a case can write a definition file again
  // with fewer entries.
  static void escribir(const QString& ruta, const QByteArray& contenido) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
  }
  struct Definicion {
    QString archivo;
    QString impresora;
  };
  // A native definition file as the definition files are laid out.
  static void definiciones(const QString& ruta, const QList<Definicion>& lista) {
    // Definitions are numbered from 1 in the order of the list, which is the number a label gives
    // in Formato. Paths and printer names go in unescaped, so they must hold no quote, ampersand
    // or angle bracket.
    QByteArray x = "<?xml version=\"1.0\"?>\n<ETIQUETAS version=\"1.0\" cantidad=\"" +
                   QByteArray::number(lista.size()) + "\">\n";
    for (int i = 0; i < lista.size(); ++i)
      x += "<definicion_etiqueta id=\"" + QByteArray::number(i + 1) + "\" Nombre=\"E" + QByteArray::number(i + 1) +
           "\" Lenguaje=\"EPL2\" Descripcion=\"\" Activo=\"1\" Ancho=\"\" Alto=\"\" UbicacionArchivo=\"" +
           lista[i].archivo.toUtf8() + "\" Emulacion=\"1\" Impresora=\"" + lista[i].impresora.toUtf8() + "\"/>\n";
    x += "</ETIQUETAS>\n";
    escribir(ruta, x);
  }

  // With the default empty barcode the label depends on the one of its layer: enough for LAPIZ,
  // and a refusal for GOMA.
  typeEtiquetasAImprimir etiqueta(const char* item, qint32 repetir, qint32 formato = 1, const char* barcode = "") {
    typeEtiquetasAImprimir e;
    e.idItem = QString::fromLatin1(item);
    e.idUnidad = QStringLiteral("UND");
    e.idCapa = QStringLiteral("C1");
    e.Barcode = QString::fromLatin1(barcode);
    e.Repetir = repetir;
    e.Formato = formato;
    return e;
  }

  bool imprimir() {
    ImpresionNativaEtiquetas nativa(spooler);
    return nativa.ImprimirModoNativo(*motorEtiquetas);
  }

  // The rows in the table right now, as "renglon:item:barcode".
  QStringList filas() {
    // Rows are read through db(), not through the connection that prints, so they show up here
    // once they are committed. Sorting by run first keeps the rows of two stations apart.
    QStringList r;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Renglon, cpoCODIGOITEM, cpoBARCODE FROM RptTemporal_Etiquetas ORDER BY idInstancia, Renglon"));
    while (q.next())
      r << QStringLiteral("%1:%2:%3").arg(q.value(0).toInt()).arg(q.value(1).toString(), q.value(2).toString());
    return r;
  }
  int filasEnTabla() { return contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_Etiquetas")); }

  // What the server printed, as lines of the detail.
  QStringList lineasImpresas(int trabajo = 0) {
    QStringList r;
    // A job that does not exist gives an empty array and so an empty list, not a crash.
    const QByteArray b = spooler->Impresos().value(trabajo);
    for (qsizetype i = b.indexOf('['); i >= 0; i = b.indexOf('[', i + 1)) {
      // The search ends at a bracket that is never closed. Blanks are removed from the text in
      // between because fields are padded to their width: "[ 1|LAPIZ |7591111   ]" becomes
      // "1|LAPIZ|7591111".
      const qsizetype fin = b.indexOf(']', i);
      if (fin < 0) break;
      r << QString::fromLatin1(b.mid(i + 1, fin - i - 1)).remove(u' ');
    }
    return r;
  }

  QTemporaryDir carpeta;
  EstacionDiaria estacion;
  QSqlDatabase conexion;
  std::unique_ptr<clsDB> programa;
  std::unique_ptr<AplicacionNativa> app;
  std::unique_ptr<clsEtiquetas> motorEtiquetas;
  // Shared with the printer object that imprimir makes for each call; the test keeps its own hold
  // and can read the jobs after that object is gone.
  std::shared_ptr<SpoolerMirando> spooler = std::make_shared<SpoolerMirando>();
  QString plantilla;
};

TEST_P(EtiquetasNativas, CopiesAreRowsOfOneDocument) {
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 2));
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("GOMA", 1, 1, "GOMA-01"));
  // Filled when the job starts, since the rows are gone once the run is over and could not be read
  // after imprimir returns.
  QStringList durante;
  spooler->alIniciar = [&] { durante = filas(); };
  ASSERT_TRUE(imprimir());
  // The layer's own barcode; the record's where the layer has none.
  EXPECT_EQ(durante, (QStringList{"1:LAPIZ:7591111", "2:LAPIZ:7591111", "3:GOMA:GOMA-01"}));
  ASSERT_EQ(spooler->Impresos().size(), 1);
  EXPECT_EQ(spooler->trabajos.front().cola, QStringLiteral("Zebra"));
  EXPECT_EQ(lineasImpresas(), (QStringList{"1|LAPIZ|7591111", "2|LAPIZ|7591111", "3|GOMA|GOMA-01"}));
  // The run's rows go with the run; the queue stays the caller's.
  EXPECT_EQ(filasEnTabla(), 0);
  EXPECT_EQ(motorEtiquetas->ColaEtiquetas().size(), 2);
  EXPECT_TRUE(mensajes->preguntas().empty());
}

// Many copies go in several statements; the rows stay numbered in order.
TEST_P(EtiquetasNativas, ManyCopiesKeepTheirOrder) {
  // Fills two whole statements and part of a third. If a statement took 10 rows, this would be 25
  // copies of LAPIZ and one GOMA, numbered 1 to 26; a count that began again with each statement
  // would break the sequence.
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 2 * ImpresionNativaEtiquetas::kFilasPorSentencia + 5));
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("GOMA", 1, 1, "G1"));
  ASSERT_TRUE(imprimir());
  const QStringList l = lineasImpresas();
  const int n = 2 * ImpresionNativaEtiquetas::kFilasPorSentencia + 6;
  ASSERT_EQ(l.size(), n);
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(l[i], QStringLiteral("%1|%2").arg(i + 1).arg(i + 1 < n ? QStringLiteral("LAPIZ|7591111") : QStringLiteral("GOMA|G1")));
}

// The values of a row: exact amounts, the date without its time, NULL for
// every empty text, "EXENTO" only for an exempt label.
TEST_P(EtiquetasNativas, RowValuesAreExactAndEmptyTextsNull) {
  // Description and entry code are left empty on purpose here, to see that they arrive as NULL,
  // while the price has all four decimals in use.
  typeEtiquetasAImprimir exenta = etiqueta("LAPIZ", 1);
  exenta.ExentoDeImpuesto = true;
  exenta.PrecioConImpuesto = exenta.PrecioSinImpuesto = M("1234.5678");
  exenta.PrecioSinImpuestoC = QStringLiteral("Bs. 1.234,57");
  exenta.CodigoPatron = 7;
  typeEtiquetasAImprimir gravada = etiqueta("GOMA", 1, 1, "G1");
  gravada.Descripcion = QStringLiteral("Goma blanca");
  gravada.PrecioSinImpuesto = M("100");
  gravada.Impuesto = M("12");
  gravada.AlicuotaImpuesto = M("0.12");
  gravada.PrecioConImpuesto = M("112");
  gravada.PrecioConImpuesto2 = M("0.112");
  gravada.DescuentoAlicuota = M("0.15");
  gravada.TituloImpuesto = QStringLiteral("I.V.A.");
  motorEtiquetas->Cola_AgregarEtiqueta(exenta);
  motorEtiquetas->Cola_AgregarEtiqueta(gravada);
  struct Leido {
    QString exento, descripcion, precioC, entrada, patron, titulo, compania, comercial;
    bool descripcionNula = false, exentoNulo = false, entradaNula = false;
    Monto precio, impuesto, alicuota, precio2, descuento;
    QDateTime fecha;
  };
  QList<Leido> leidos;
  spooler->alIniciar = [&] {
    QSqlQuery q(db());
    // A failed ASSERT leaves this lambda alone and the print goes on; the check of the size of
    // leidos afterwards is what stops the test before it reads a row that is not there.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT cpoEXENTO, cpoDESCRIPCION, cpoPRECIOSINIMPUESTOC, cpoCODIGOENTRADA, cpoCODIGOPATRON, "
        "cpoTITULOIMPUESTO, cpoNOMBRECOMPANIA, cpoNOMBRECOMERCIALCOMPANIA, cpoPRECIOCONIMPUESTO, cpoIMPUESTO, "
        "cpoALICUOTAIMPUESTO, cpoPRECIOCONIMPUESTO2, cpoDESCUENTOALICUOTA, Fecha FROM RptTemporal_Etiquetas "
        "ORDER BY Renglon")));
    while (q.next()) {
      Leido l;
      l.exento = q.value(0).toString();
      l.exentoNulo = q.value(0).isNull();
      l.descripcion = q.value(1).toString();
      l.descripcionNula = q.value(1).isNull();
      l.precioC = q.value(2).toString();
      l.entrada = q.value(3).toString();
      l.entradaNula = q.value(3).isNull();
      l.patron = q.value(4).toString();
      l.titulo = q.value(5).toString();
      l.compania = q.value(6).toString();
      l.comercial = q.value(7).toString();
      // An amount that cannot be read becomes -1, a value no label here has, so it is not mistaken
      // for a true zero.
      l.precio = Monto::desdeVariant(q.value(8)).value_or(M("-1"));
      l.impuesto = Monto::desdeVariant(q.value(9)).value_or(M("-1"));
      l.alicuota = Monto::desdeVariant(q.value(10)).value_or(M("-1"));
      l.precio2 = Monto::desdeVariant(q.value(11)).value_or(M("-1"));
      l.descuento = Monto::desdeVariant(q.value(12)).value_or(M("-1"));
      l.fecha = clsRecordset::FechaHoraDe(q.value(13));
      leidos << l;
    }
  };
  ASSERT_TRUE(imprimir());
  ASSERT_EQ(leidos.size(), 2);
  const Leido& a = leidos[0];
  EXPECT_EQ(a.exento, QStringLiteral("EXENTO"));
  EXPECT_TRUE(a.descripcionNula);
  EXPECT_TRUE(a.entradaNula);
  EXPECT_EQ(a.precioC, QStringLiteral("Bs. 1.234,57"));
  EXPECT_EQ(a.precio, M("1234.5678"));
  EXPECT_EQ(a.patron, QStringLiteral("7"));
  EXPECT_EQ(a.compania, QStringLiteral("Comercial Sumo"));
  EXPECT_EQ(a.comercial, QStringLiteral("Sumo"));
  EXPECT_EQ(a.fecha, QDateTime(QDate(2026, 5, 17), QTime(0, 0)));
  const Leido& b = leidos[1];
  EXPECT_TRUE(b.exentoNulo);
  EXPECT_EQ(b.descripcion, QStringLiteral("Goma blanca"));
  // A cell of 0 is written as "0": the rule that turns an empty text into NULL does not reach it.
  EXPECT_EQ(b.patron, QStringLiteral("0"));
  EXPECT_EQ(b.titulo, QStringLiteral("I.V.A."));
  EXPECT_EQ(b.precio, M("112"));
  EXPECT_EQ(b.impuesto, M("12"));
  EXPECT_EQ(b.alicuota, M("0.12"));
  EXPECT_EQ(b.precio2, M("0.112"));
  EXPECT_EQ(b.descuento, M("0.15"));
}

// Service labels print their own number and never look at cost layers
// (the table is moved away: a look would fail).
TEST_P(EtiquetasNativas, ServiceLabelsUseTheirOwnNumber) {
  ejecutar(QStringLiteral("ALTER TABLE ItemsUnidadesInvCapas RENAME TO CapasApartadas"));
  motorEtiquetas->NaturalezaEtiqueta(clsEtiquetas::eNumeroSimple);
  // Service labels take their definitions from a file of their own, so the one written in SetUp
  // does not count here. The printer is left empty in it.
  definiciones(clsEtiquetas::RutaEtiquetasNServ(), {{plantilla, QString()}});
  typeEtiquetasAImprimir s;
  // The record has no item, unit or layer. The item column prints empty, which gives the two bars
  // side by side in "1||OS-000123".
  s.Barcode = QStringLiteral("OS-000123");
  s.Repetir = 2;
  s.Formato = 1;
  motorEtiquetas->Cola_AgregarEtiqueta(s);
  ASSERT_TRUE(imprimir());
  EXPECT_TRUE(mensajes->preguntas().empty());
  EXPECT_EQ(lineasImpresas(), (QStringList{"1||OS-000123", "2||OS-000123"}));
  // No printer named: the default one.
  ASSERT_EQ(spooler->trabajos.size(), 1u);
  EXPECT_EQ(spooler->trabajos.front().cola, QStringLiteral("Oficina"));
}

// The service order's label on a workstation with no printer: drawn into
// the preview in the general layout, nothing written to the run's table
// and nothing sent to a queue; the printer's language means nothing there.
TEST_P(EtiquetasNativas, SinImpresorasLaEtiquetaDeServicioVaALaVistaPrevia) {
  motorEtiquetas->NaturalezaEtiqueta(clsEtiquetas::eNumeroSimple);
  definiciones(clsEtiquetas::RutaEtiquetasNServ(), {{plantilla, QString()}});
  QList<DocumentoReporte> vistas;
  // Keeps a copy of each document shown, so its content can be checked after the print. Both
  // copies of the label arrive in one document.
  motorEtiquetas->EstablecerVistaPrevia(
      [&](const DocumentoReporte& d) {
        vistas << d;
        return true;
      },
      this);
  typeEtiquetasAImprimir s;
  s.Barcode = QStringLiteral("123");
  s.Descripcion = QStringLiteral("REPARACION");
  s.Repetir = 2;
  s.Formato = 1;
  motorEtiquetas->Cola_AgregarEtiqueta(s);
  // With the list empty there is no default printer to fall back on either, and the print still
  // counts as done because the preview accepted it.
  spooler->impresoras.clear();
  ASSERT_TRUE(imprimir());
  EXPECT_TRUE(spooler->trabajos.empty());
  EXPECT_EQ(filasEnTabla(), 0);
  EXPECT_TRUE(mensajes->preguntas().empty()) << mensajes->ultima().texto.toStdString();
  ASSERT_EQ(vistas.size(), 1);
  ASSERT_FALSE(vistas.front().paginas.isEmpty());
  // The label was drawn as an image; the template's text lines are not what the preview gets.
  EXPECT_FALSE(vistas.front().paginas.front().elementos.front().imagen.isNull());
  // The queue stays as the caller left it.
  ASSERT_EQ(motorEtiquetas->ColaEtiquetas().size(), 1);
  EXPECT_EQ(motorEtiquetas->ColaEtiquetas().front().Barcode, QStringLiteral("123"));
  EXPECT_EQ(motorEtiquetas->ColaEtiquetas().front().Formato, 1);
}

TEST_P(EtiquetasNativas, RepetirZeroWritesNoRow) {
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 0));
  // The marker goes away only if the job starts and the action reads the table, so the empty list
  // below shows both that a job began and that it had no rows.
  QStringList durante{QStringLiteral("sin mirar")};
  spooler->alIniciar = [&] { durante = filas(); };
  imprimir();
  EXPECT_TRUE(durante.isEmpty());
  for (int i = 0; i < spooler->Impresos().size(); ++i) EXPECT_TRUE(lineasImpresas(i).isEmpty());
  EXPECT_EQ(filasEnTabla(), 0);
}

// Each refusal says why once, writes no row and sends nothing.
TEST_P(EtiquetasNativas, RefusedRunsPrintNothingAndLeaveNoRows) {
  const QString fuera = QDir(carpeta.path()).filePath(QStringLiteral("otra.txt"));
  escribir(fuera, "<detalle>x</detalle>");
  // Each case changes one thing in an otherwise good setup, which the loop restores before it. The
  // functions hold the locals of the test by reference and are called while those are alive.
  const struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    QString mensaje;  // empty: no message at all
    bool exacto;
  } casos[] = {
      {"no definition file", [&] { QFile::remove(clsEtiquetas::RutaEtiquetasN());
                                   motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1)); }, {}, true},
      {"empty queue", [] {}, kError, true},
      {"no barcode anywhere", [&] {
         // The first label is fine and the second has no barcode. The whole run is refused with
         // the code of the second, and the good label leaves no row and no print behind.
         motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1));
         motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("GOMA", 1)); }, kError + QStringLiteral("GOMA"), true},
      {"definition beyond the list", [&] { motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1, 2)); },
       QStringLiteral("número 2"), false},
      {"the empty entry", [&] { motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1, 0)); },
       QStringLiteral("número 0"), false},
      {"template outside the folder", [&] {
         definiciones(clsEtiquetas::RutaEtiquetasN(), {{fuera, QString()}});
         motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1)); }, QStringLiteral("carpeta de plantillas"), false},
      {"escape by dots", [&] {
         // From PlantillasImpresion/Etiquetas two steps up is the data folder, so this path leads
         // to the same otra.txt as the case before, though it begins with the templates folder.
         definiciones(clsEtiquetas::RutaEtiquetasN(), {{carpetaPlantillas() + QStringLiteral("/../../otra.txt"), QString()}});
         motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1)); }, QStringLiteral("carpeta de plantillas"), false},
      {"a link out of the folder", [&] {
         const QString enlace = enPlantillas(QStringLiteral("enlace.txt"));
         // The link lies inside the folder and its target outside, so looking at the path alone
         // would accept it; the target has to be followed.
         QFile::link(fuera, enlace);
         definiciones(clsEtiquetas::RutaEtiquetasN(), {{enlace, QString()}});
         motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1)); }, QStringLiteral("carpeta de plantillas"), false},
      {"missing template", [&] {
         definiciones(clsEtiquetas::RutaEtiquetasN(), {{enPlantillas(QStringLiteral("no.txt")), QString()}});
         motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1)); }, QStringLiteral("no.txt"), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Everything a case may have touched is set back first, the recorded messages and jobs too, so
    // that the counts below belong to this case alone.
    motorEtiquetas->Cola_Vaciar();
    definiciones(clsEtiquetas::RutaEtiquetasN(), {{plantilla, QStringLiteral("Zebra")}});
    mensajes->limpiar();
    spooler->trabajos.clear();
    c.preparar();
    EXPECT_FALSE(imprimir());
    EXPECT_TRUE(spooler->trabajos.empty());
    EXPECT_EQ(filasEnTabla(), 0);
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes->preguntas().empty());
    } else {
      ASSERT_EQ(mensajes->preguntas().size(), 1u);
      if (c.exacto)
        EXPECT_EQ(mensajes->ultima().texto, c.mensaje);
      else
        EXPECT_TRUE(mensajes->ultima().texto.contains(c.mensaje)) << mensajes->ultima().texto.toStdString();
    }
  }
}

// An insert that fails after others of the run were written: the run's
// rows are undone, the label is named, nothing is printed.
TEST_P(EtiquetasNativas, AFailingInsertLeavesNoRows) {
  // The two engines word a refusing trigger differently. In both the error undoes the failing
  // statement and not what the transaction wrote before, so undoing the earlier rows is the work
  // of the run itself.
  if (motor() == MotorPrueba::SQLite)
    ejecutar(QStringLiteral("CREATE TRIGGER RptEtiquetasFalla BEFORE INSERT ON RptTemporal_Etiquetas "
                            "WHEN NEW.cpoCODIGOITEM = 'GOMA' BEGIN SELECT RAISE(ABORT, 'rechazada'); END"));
  else
    ejecutar(QStringLiteral("CREATE TRIGGER RptEtiquetasFalla BEFORE INSERT ON RptTemporal_Etiquetas FOR EACH ROW "
                            "BEGIN IF NEW.cpoCODIGOITEM = 'GOMA' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                            "'rechazada'; END IF; END"));
  // Every row that was ever kept is copied aside: the removal of the run's
  // rows at its end does not reach the copies.
  ejecutar(QStringLiteral("CREATE TABLE EtiquetasVistas (item VARCHAR(20))"));
  // The copies are written inside the run's own transaction. A rollback takes them along, while
  // rows that were committed and deleted later would leave their copies behind, which is the
  // difference the count below tells.
  if (motor() == MotorPrueba::SQLite)
    ejecutar(QStringLiteral("CREATE TRIGGER RptEtiquetasCopia AFTER INSERT ON RptTemporal_Etiquetas "
                            "BEGIN INSERT INTO EtiquetasVistas (item) VALUES (NEW.cpoCODIGOITEM); END"));
  else
    ejecutar(QStringLiteral("CREATE TRIGGER RptEtiquetasCopia AFTER INSERT ON RptTemporal_Etiquetas FOR EACH ROW "
                            "INSERT INTO EtiquetasVistas (item) VALUES (NEW.cpoCODIGOITEM)"));
  // The refused label stands between two good ones, so rows go in before the failure and others
  // are still waiting when it happens.
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 3));
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("GOMA", 1, 1, "G1"));
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1));
  EXPECT_FALSE(imprimir());
  EXPECT_EQ(filasEnTabla(), 0);
  // The rows written before the failing one were undone, not kept.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM EtiquetasVistas")), 0);
  EXPECT_TRUE(spooler->trabajos.empty());
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_EQ(mensajes->ultima().texto, kError + QStringLiteral("GOMA"));
  // No transaction is left open on the program's connection; otherwise its next work would join
  // the failed one.
  EXPECT_EQ(programa->NivelTransaccion(), 0);
}

// A printer that refuses the job is told, and the run's rows still go.
TEST_P(EtiquetasNativas, APrinterFailureIsReported) {
  const struct Caso {
    const char* nombre;
    std::function<void()> preparar;
  } casos[] = {
      {"queue refuses the job", [&] { spooler->rechazanTrabajos = {QStringLiteral("Zebra")}; }},
      {"a write is cut", [&] { spooler->escrituraRechazada = spooler->escrituras + 1; }},
      {"printer not there", [&] { spooler->impresoras = {QStringLiteral("Oficina")}; }},
  };
  // The spooler keeps its count of writes from case to case, so the write to refuse is given from
  // the current count: after 4 writes it is the fifth. 0 refuses none.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    spooler->rechazanTrabajos.clear();
    // The third case takes Zebra away and leaves Oficina. A printer named in the definition is not
    // replaced by the default one or by the preview; the run fails.
    spooler->impresoras = {QStringLiteral("Oficina"), QStringLiteral("Zebra")};
    spooler->escrituraRechazada = 0;
    motorEtiquetas->Cola_Vaciar();
    motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1));
    mensajes->limpiar();
    c.preparar();
    EXPECT_FALSE(imprimir());
    EXPECT_TRUE(spooler->Impresos().isEmpty());
    ASSERT_EQ(mensajes->preguntas().size(), 1u);
    EXPECT_TRUE(mensajes->ultima().texto.startsWith(QStringLiteral("No se pudieron imprimir las etiquetas")))
        << mensajes->ultima().texto.toStdString();
    EXPECT_EQ(filasEnTabla(), 0);
  }
}

// The engine prints through its own hook, with the program's server.
TEST_P(EtiquetasNativas, TheEnginePrintsNativeModeThroughItsHook) {
  // The engine's hook takes its server from the registry, which the whole process shares. The
  // former one is put back below, so nothing that leaves the test early, such as an ASSERT, may
  // stand in between.
  auto anterior = RegistroServicios::Instalar<ISpoolerImpresion>(spooler);
  motorEtiquetas->ModoImpresion(0);
  motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 1));
  EXPECT_TRUE(motorEtiquetas->IniciarImpresion());
  RegistroServicios::Instalar<ISpoolerImpresion>(anterior);
  EXPECT_EQ(lineasImpresas(), (QStringList{"1|LAPIZ|7591111"}));
}

// Two stations print at once: while the first one's rows are in the
// table and its job starts, the second station runs a whole print. Each
// document holds only its own station's labels.
TEST_P(EtiquetasNativas, TwoStationsAtOnceDoNotMixRows) {
  QSqlDatabase otra;
  QString nombre, error;
  ASSERT_TRUE(estacion.Conectar(otra, nombre, error)) << error.toStdString();
  {
    // Everything of the second station lives in this block, so it is destroyed before the
    // connection it uses is closed.
    clsDB segunda;
    segunda.Conexion(otra);
    AplicacionNativa appSegunda(&segunda);
    appSegunda.Compania_().Inventario = QStringLiteral("INV");
    clsEtiquetas otroMotor(&appSegunda, carpeta.path());
    // The second station has its own item, barcode and spooler, so a row that strayed into the
    // other document would be seen at once.
    otroMotor.Cola_AgregarEtiqueta(etiqueta("GOMA", 2, 1, "OTRA"));
    auto spoolerSegundo = std::make_shared<SpoolerMirando>();
    spoolerSegundo->impresoras = spooler->impresoras;
    QStringList vistasPorSegunda;
    spoolerSegundo->alIniciar = [&] { vistasPorSegunda = filas(); };
    bool segundaImprimio = false;
    // Runs inside the start of the first job, on the same thread: the second print begins and
    // ends, its cleanup included, while the first is waiting. The action of the second spooler
    // then counts 2 rows of LAPIZ and 2 of GOMA.
    spooler->alIniciar = [&] {
      segundaImprimio = ImpresionNativaEtiquetas(spoolerSegundo).ImprimirModoNativo(otroMotor);
    };
    motorEtiquetas->Cola_AgregarEtiqueta(etiqueta("LAPIZ", 2));
    ASSERT_TRUE(imprimir());
    ASSERT_TRUE(segundaImprimio);
    // Both runs' rows were there at once, each numbered from 1.
    EXPECT_EQ(vistasPorSegunda.size(), 4);
    EXPECT_EQ(lineasImpresas(), (QStringList{"1|LAPIZ|7591111", "2|LAPIZ|7591111"}));
    const QByteArray b = spoolerSegundo->Impresos().value(0);
    EXPECT_TRUE(b.contains("GOMA")) << b.constData();
    EXPECT_FALSE(b.contains("LAPIZ")) << b.constData();
    EXPECT_EQ(filasEnTabla(), 0);
  }
  otra.close();
}

// Two stations on threads and connections of their own print at the same
// moment: each one's job starts while both runs' rows are in the table;
// each document holds only its own station's labels, numbered from 1.
TEST_P(EtiquetasNativas, TwoStationsOnThreadsPrintAtOnce) {
  constexpr int kCopias = 25;
  const char* items[2] = {"LAPIZ", "GOMA"};
  // Held while a station builds its objects and makes its first print, and again while it takes
  // them down. It must not be held during the print that matters, or the stations would go one
  // after the other.
  std::mutex turno;
  // Meeting points for the two threads: both built, both jobs started, both done looking at the
  // table. Each thread adds itself first and then waits for the count of 2.
  std::atomic<int> construidas{0}, llegadas{0}, vistas{0};
  auto esperar = [](std::atomic<int>& n) {
    // Waits up to 1000 times 10 ms, about ten seconds, and then goes on. A station that failed
    // makes the checks fail and does not hang the run.
    for (int i = 0; i < 1000 && n.load() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  // Each thread writes just the element of its own index, and they are read after both have ended,
  // so they need no lock.
  int instanciasVistas[2] = {0, 0};
  bool impreso[2] = {false, false};
  std::shared_ptr<SpoolerMirando> spoolers[2] = {std::make_shared<SpoolerMirando>(), std::make_shared<SpoolerMirando>()};
  // The result is not used: the call goes to the table of texts on this thread before the two
  // stations start.
  CadenasReportes::texto(ImpresionNativaEtiquetas::kCadenaErrorEtiqueta);
  EnHilosALaVez(2, [&](int i) {
    const bool abierta = EnConexionPropia(
        [&](QSqlDatabase& q) {
          QString nombre, error;
          return estacion.Conectar(q, nombre, error);
        },
        [&](clsDB& db) {
          std::unique_ptr<AplicacionNativa> a;
          std::unique_ptr<clsEtiquetas> m;
          std::unique_ptr<ImpresionNativaEtiquetas> nativa;
          {
            // The engine and the station's text printer are made one station
            // at a time (a first print of one label), then both print at once.
            const std::lock_guard<std::mutex> l(turno);
            a = std::make_unique<AplicacionNativa>(&db);
            a->Compania_().Inventario = QStringLiteral("INV");
            m = std::make_unique<clsEtiquetas>(a.get(), carpeta.path());
            spoolers[i]->impresoras = {QStringLiteral("Zebra")};
            nativa = std::make_unique<ImpresionNativaEtiquetas>(spoolers[i]);
            // A first print with no action set on the spooler. If the action were already there,
            // this thread would wait for the other one while holding the lock that the other one
            // needs.
            m->Cola_AgregarEtiqueta(etiqueta(items[i], 1, 1, "X"));
            nativa->ImprimirModoNativo(*m);
            m->Cola_Vaciar();
            // Drops the trial job, so that the document of the real print is the first and only
            // one.
            spoolers[i]->trabajos.clear();
          }
          ++construidas;
          esperar(construidas);
          m->Cola_AgregarEtiqueta(etiqueta(items[i], kCopias, 1, i == 0 ? "" : "G1"));
          // Set after the trial print, since the action is spent at its first use.
          spoolers[i]->alIniciar = [&] {
            ++llegadas;
            esperar(llegadas);
            // Read through this thread's own connection: Qt allows a connection to be used only
            // from the thread that opened it, so the fixture's db() and filas are out of reach
            // here.
            clsRecordset rs;
            if (db.AbrirRs(rs, QStringLiteral("SELECT COUNT(DISTINCT idInstancia) AS n FROM RptTemporal_Etiquetas")))
              instanciasVistas[i] = rs.Valor(QStringLiteral("n")).toInt();
            // A run deletes its rows after its job. Without this second wait the faster station
            // could clean up before the other had counted, which would then see one run and not
            // two.
            ++vistas;
            esperar(vistas);
          };
          impreso[i] = nativa->ImprimirModoNativo(*m);
          // The lock is taken last and covers the resets, in the order printer, engine,
          // application. When the pointers themselves go out of scope they are already empty.
          const std::lock_guard<std::mutex> l(turno);
          nativa.reset();
          m.reset();
          a.reset();
        });
    EXPECT_TRUE(abierta);
  });
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(impreso[i]);
    EXPECT_EQ(instanciasVistas[i], 2);
    ASSERT_EQ(spoolers[i]->Impresos().size(), 1);
    // The expected lines run from 1 to 25 for each station, so one count shared by both, or a row
    // of the other station, makes the lists differ.
    QStringList esperadas;
    for (int r = 1; r <= kCopias; ++r)
      esperadas << QStringLiteral("%1|%2|%3").arg(r).arg(QString::fromLatin1(items[i]),
                                                       i == 0 ? QStringLiteral("7591111") : QStringLiteral("G1"));
    QStringList l;
    const QByteArray b = spoolers[i]->Impresos().front();
    for (qsizetype p = b.indexOf('['); p >= 0; p = b.indexOf('[', p + 1))
      l << QString::fromLatin1(b.mid(p + 1, b.indexOf(']', p) - p - 1)).remove(u' ');
    EXPECT_EQ(l, esperadas);
  }
  EXPECT_EQ(filasEnTabla(), 0);
  EXPECT_TRUE(mensajes->preguntas().empty());
}

// The TEST_P bodies above run for the database engines this line gives to the fixture. The plain
// TESTs that follow need no database.
VELMORA_EN_CADA_MOTOR(EtiquetasNativas);

// Only files inside the templates folder are taken, whatever the path says.
TEST(PlantillasEtiquetasNativas, OnlyTheTemplatesFolderIsAccepted) {
  QTemporaryDir datos;
  // Not used by name later: building it is what sets the data folder that the static
  // CarpetaPlantillas answers with.
  clsEtiquetas motor(nullptr, datos.path());
  const QString carpeta = ImpresionNativaEtiquetas::CarpetaPlantillas();
  EXPECT_EQ(carpeta, QDir(datos.path()).filePath(QStringLiteral("PlantillasImpresion/Etiquetas")));
  QDir().mkpath(carpeta + QStringLiteral("/sub"));
  for (const char* n : {"/a.txt", "/sub/b.txt"}) {
    QFile f(carpeta + QString::fromLatin1(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QFile g(datos.path() + QStringLiteral("/fuera.txt"));
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  QFile::link(datos.path() + QStringLiteral("/fuera.txt"), carpeta + QStringLiteral("/enlace.txt"));
  // The paths that look right are the ones to watch: with an "x" added the path still begins with
  // the folder's text but names another folder, so the comparison has to end at a separator. The
  // folder itself, a relative path and an empty one are refused too.
  const struct {
    QString ruta;
    bool admitida;
  } casos[] = {
      {carpeta + QStringLiteral("/a.txt"), true},
      {carpeta + QStringLiteral("/sub/b.txt"), true},
      {QString(carpeta + QStringLiteral("/a.txt")).replace(u'/', u'\\'), true},
      {carpeta + QStringLiteral("/nueva.txt"), true},  // missing: the printer says so when loading it
      {carpeta + QStringLiteral("/../../fuera.txt"), false},
      {carpeta + QStringLiteral("/enlace.txt"), false},
      {datos.path() + QStringLiteral("/fuera.txt"), false},
      {carpeta, false},
      {carpeta + QStringLiteral("x/a.txt"), false},
      {QStringLiteral("a.txt"), false},
      {QString(), false},
      // The templates the program ships, beside it.
      {ImpresionNativaEtiquetas::CarpetaPlantillasInstalacion() + u'/' + clsEtiquetas::PlantillaEtiquetaServicio(),
       true},
      {ImpresionNativaEtiquetas::CarpetaPlantillasInstalacion() + QStringLiteral("/../ModoTexto/Ticket.txt"), false},
  };
  // Result and reason are opposites: an accepted path gives a resolved path and no reason, a
  // refused one an empty path and a reason. Both are checked, so a refusal without an explanation
  // fails as well.
  for (const auto& c : casos) {
    QString motivo;
    const QString r = ImpresionNativaEtiquetas::ResolverPlantilla(c.ruta, &motivo);
    EXPECT_EQ(!r.isEmpty(), c.admitida) << c.ruta.toStdString();
    EXPECT_EQ(motivo.isEmpty(), c.admitida) << c.ruta.toStdString();
    // A refusal names the template, never this computer's folders.
    EXPECT_FALSE(motivo.contains(datos.path())) << motivo.toStdString();
  }
}

// The row statement names its 32 columns once and binds 32 values a row.
TEST(PlantillasEtiquetasNativas, TheInsertNamesEveryColumn) {
  const QString sql = ImpresionNativaEtiquetas::SentenciaInsercion();
  EXPECT_EQ(ImpresionNativaEtiquetas::Columnas().size(), 32);
  EXPECT_EQ(sql.count(u'?'), 32);
  // 3 rows of 32 values make 96 marks, while the column names stay written once, as the count of
  // cpoBARCODE shows.
  EXPECT_EQ(ImpresionNativaEtiquetas::SentenciaInsercion(3).count(u'?'), 96);
  EXPECT_EQ(ImpresionNativaEtiquetas::SentenciaInsercion(3).count(QStringLiteral("cpoBARCODE")), 1);
  for (const QString& c : ImpresionNativaEtiquetas::Columnas()) EXPECT_TRUE(sql.contains(c)) << c.toStdString();
  // An empty label still gives all 32 values. The values are bound by position, so one left out
  // would shift those after it into the wrong columns.
  const QVariantList v = ImpresionNativaEtiquetas::Valores({}, {}, {}, {}, QDateTime::currentDateTime(), QStringLiteral("{X}"), 1);
  EXPECT_EQ(v.size(), 32);
  // The tests above compare messages with their own copy of the text, and this keeps that copy
  // equal to the program's.
  EXPECT_EQ(CadenasReportes::texto(ImpresionNativaEtiquetas::kCadenaErrorEtiqueta), kError);
}

}  // namespace

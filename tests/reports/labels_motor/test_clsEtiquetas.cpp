// The label engine: its settings, the completion of a label record from
// the item, its price and its tax, the print queue, the converted prices and
// the generated barcodes of size-pattern cells on both engines, with a
// database that refuses every code and two stations at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EjecutorAccionesSQL.h"
#include "EstacionDiaria.h"
#include "UbicacionScripts.h"
#include "MonedaDePrueba.h"
#include "PruebaServiciosDB.h"
#include "labels/clsEtiquetas.h"
#include "numeros/TasaImpuesto.h"
#include "clsZelVuzazir.h"
#include "opciones/clsOpcionManager.h"

namespace {

// The literal is read in invariant form, with a point before the decimals, and the result is
// dereferenced with no check. Pass texts that parse, such as "1234.5678".
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The program as the engine sees it: prices by item, taxes by class, every
// question recorded.
class AplicacionEtiquetas : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  // The exemption travels with the price and not with the tax class: UbicarPrecio hands both back
  // together, and for an exempt price the engine never asks for a tax.
  struct Precio {
    Monto precio;
    bool exento = false;
  };
  struct Impuesto {
    QString siglas;
    // A fraction in invariant form, not a percentage: "0.12" is what the label shows as 12%. It is
    // parsed at each question, so a bad literal breaks when the tax is asked for, not when the map
    // is filled.
    const char* tasa;
  };
  std::map<QString, Precio> precios;
  std::map<qint32, Impuesto> impuestos;
  QString unidadPedida;
  // The tests use classes 0 and 1, so -99 still there after a completion means that no tax was
  // asked for, as with an exempt item or one that does not exist.
  qint32 clasePedida = -99;
  MonedaDePrueba monedas{QStringLiteral(" Bs. "), M("0.01")};
  // These two are the answers for a print that names no unit or no layer. An empty text stands for
  // an answer that could not be had, and the engine must then stop before its dialog.
  QString unidadPrincipal = QStringLiteral("UND");
  QString capaElegida = QStringLiteral("C1");

  IDatosMonedas* clsDatosMonedas() const override { return const_cast<MonedaDePrueba*>(&monedas); }
  // The unit is noted before the lookup, so a test can see what was asked even when the answer is
  // no. Without an entry the request comes back with NoTienePrecioEnLista set and its price
  // untouched.
  bool UbicarPrecio(PeticionPrecio& p) override {
    unidadPedida = p.Unidad;
    auto it = precios.find(p.idItem);
    if (it == precios.end()) {
      p.NoTienePrecioEnLista = true;
      return false;
    }
    p.Precio = it->second.precio;
    p.Exento = it->second.exento;
    return true;
  }
  // Only the abbreviation and the rate are filled in; the other arguments stay as the engine
  // passed them. A class absent from the map gives false, which is how a test takes the taxes
  // away.
  bool ImpuestoActual(QString&, QString& siglas, TasaImpuesto& tasa, bool&, bool, qint32& clase, TasaImpuesto&,
                      QString&) override {
    clasePedida = clase;
    auto it = impuestos.find(clase);
    if (it == impuestos.end()) return false;
    siglas = it->second.siglas;
    tasa = *TasaImpuesto::leerInvariante(QString::fromLatin1(it->second.tasa));
    return true;
  }
  QString UnidadPrincipalItem(const QString&) override { return unidadPrincipal; }
  QString SolicitarCapa(const QString&, const QString&, const QString&) override { return capaElegida; }
};

// The fixture works with two connections: db() prepares and inspects the data, while the engine
// goes through conexion, the login of a station.
class Etiquetas : public PruebaServiciosDB {
 protected:
  // Built from the bottom up, because each object is given the one before it: connection, clsDB,
  // application, engine. An ASSERT that fails in the base leaves only the base's function, so its
  // outcome is looked at before db() is used.
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    // The program's own connection under a daily login (not an
    // administrator on MariaDB).
    QString error;
    ASSERT_TRUE(estacion.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("etiq"), conexion, error))
        << error.toStdString();
    programa = std::make_unique<clsDB>();
    programa->Conexion(conexion);
    app = std::make_unique<AplicacionEtiquetas>(programa.get());
    // The dots of the abbreviation do not reach the label: "I.V.A." with 0.12 becomes "IVA 12%",
    // and "I.V.A.R." with 0.08 becomes "IVAR 8%".
    app->impuestos[0] = {QStringLiteral("I.V.A."), "0.12"};
    app->impuestos[1] = {QStringLiteral("I.V.A.R."), "0.08"};
    ejecutar(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('MRC', 'MARCA')"));
    ejecutar(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, T05, T07) VALUES ('ROPA', 'Ropa', 'M', 'XL')"));
    // CAMISA uses cells 3 to 6 of its pattern, four cells in all. LAPIZ and VINO have no pattern,
    // and VINO is the one item with tax class 1.
    item(QStringLiteral("CAMISA"), QStringLiteral("Camisa azul"), QStringLiteral("ROPA"), 3, 6, 0);
    item(QStringLiteral("LAPIZ"), QStringLiteral("Lapiz"), {}, 0, 0, 0);
    item(QStringLiteral("VINO"), QStringLiteral("Vino tinto"), {}, 0, 0, 1);
    motorEtiquetas = std::make_unique<clsEtiquetas>(app.get(), carpeta.path());
  }
  // The reverse of SetUp: the engine goes before the application it points to, and that before its
  // clsDB. The handle in conexion is emptied before the station closes, since Qt wants no live
  // copy of a connection that is being removed. After a skipped SetUp the resets find null
  // pointers and db() may be closed, hence the check.
  void TearDown() override {
    motorEtiquetas.reset();
    app.reset();
    programa.reset();
    conexion = QSqlDatabase();
    if (db().isOpen()) estacion.Cerrar(db());
    PruebaServiciosDB::TearDown();
  }
  // An empty pattern is bound as a typed null, so the column gets NULL and not an empty text. A
  // failed ASSERT returns from this helper alone; the test that called it goes on, marked as
  // failed.
  void item(const QString& id, const QString& desc, const QString& patron, int desde, int hasta, int clase) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idPatron, UsarPatronDesde, "
                             "UsarPatronHasta, ClaseI) VALUES (?, ?, 'MRC', ?, ?, ?, ?)"));
    q.addBindValue(id);
    q.addBindValue(desc);
    q.addBindValue(patron.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(patron));
    q.addBindValue(desde);
    q.addBindValue(hasta);
    q.addBindValue(clase);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // Lists generated codes as "cell:code". A code without a cell shows as cell 0, because COALESCE
  // turns its NULL into 0. The order is by cell alone, so two codes of one cell have no fixed
  // order between them.
  QStringList codigos(const QString& item) {
    QStringList r;
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT COALESCE(RotuloCantidad, 0), Barcode FROM Barcodes WHERE Sistema = 1 AND idItem = '%1' "
                          "ORDER BY 1").arg(item));
    while (q.next()) r << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
    return r;
  }
  int generados(const QString& item) {
    return contar(QStringLiteral("SELECT COUNT(*) FROM Barcodes WHERE Sistema = 1 AND idItem = '%1'").arg(item));
  }

  QTemporaryDir carpeta;
  EstacionDiaria estacion;
  QSqlDatabase conexion;
  std::unique_ptr<clsDB> programa;
  std::unique_ptr<AplicacionEtiquetas> app;
  std::unique_ptr<clsEtiquetas> motorEtiquetas;
};

TEST_P(Etiquetas, ANewEngineStartsEmptyAndKnowsItsFiles) {
  clsEtiquetas& e = *motorEtiquetas;
  EXPECT_EQ(e.NaturalezaEtiqueta(), clsEtiquetas::eItem);
  EXPECT_TRUE(e.ColaEtiquetas().isEmpty());
  EXPECT_EQ(e.ModoImpresion(), 0);
  EXPECT_EQ(e.DescuentoAlicuota(), Monto());
  EXPECT_EQ(e.FechaEtiqueta().date(), QDate::currentDate());
  // These functions are static and yet answer with the folder given to the constructor in SetUp:
  // the folder is shared by the engines of the process, not kept by each one.
  EXPECT_EQ(clsEtiquetas::RutaEtiquetasW(), QDir(carpeta.path()).filePath(QStringLiteral("EtiquetasW.dat")));
  EXPECT_EQ(clsEtiquetas::RutaEtiquetasN(), QDir(carpeta.path()).filePath(QStringLiteral("EtiquetasN.dat")));
  EXPECT_EQ(clsEtiquetas::RutaEtiquetasNServ(), QDir(carpeta.path()).filePath(QStringLiteral("EtiquetasNServ.dat")));
}

// The completion of a record: which item, its price, the tax of its class,
// the discount, the pattern cell and the unit asked for.
TEST_P(Etiquetas, CompletionFillsPricesTaxesAndTexts) {
  app->precios[QStringLiteral("CAMISA")] = {M("100"), false};
  app->precios[QStringLiteral("LAPIZ")] = {M("1234.5678"), true};
  app->precios[QStringLiteral("VINO")] = {M("50"), false};
  // Amounts keep four decimals and texts round to two: 1234.5678 prints as "1.234,57" and, divided
  // by 1000, as "1,23". In the first case 100 at 12% gives a tax of 12 and a total of 112, whose
  // converted 0.112 prints as "0,11".
  const struct Caso {
    const char* nombre;
    const char* item;
    const char* unidad;
    // The cell whose title goes on the label, 0 for none. Cell 7 gives CAMISA the title "XL"
    // although the item uses cells 3 to 6, so the title is read by cell number with no look at the
    // range.
    qint32 patron;
    // A fraction of the price: 0.15 turns 100 into "85,00" and 112 into "95,20". The undiscounted
    // amounts and texts stay as they were, and with "0" the discount texts are empty.
    const char* descuento;
    bool resultado;
    const char* descripcion, *talla, *sin, *con, *impuesto, *alicuotaC, *sinC, *conC, *impC, *descC, *descSinC,
        *descConC, *sin2C, *con2C;
    int claseImpuesto;
  } casos[] = {
      {"twelve percent", "CAMISA", "UND", 0, "0", true, "Camisa azul", "", "100", "112", "12", "IVA 12%",
       "Bs. 100,00", "Bs. 112,00", "Bs. 12,00", "", "", "", "Bs.F.0,10", "Bs.F.0,11", 0},
      {"exempt", "LAPIZ", "UND", 0, "0", true, "Lapiz", "", "1234.5678", "1234.5678", "0", "", "Bs. 1.234,57",
       "Bs. 1.234,57", "Bs. 0,00", "", "", "", "Bs.F.1,23", "Bs.F.1,23", -99},
      {"tax of the item's class", "VINO", "UND", 0, "0", true, "Vino tinto", "", "50", "54", "4", "IVAR 8%",
       "Bs. 50,00", "Bs. 54,00", "Bs. 4,00", "", "", "", "Bs.F.0,05", "Bs.F.0,05", 1},
      {"discount", "CAMISA", "UND", 0, "0.15", true, "Camisa azul", "", "100", "112", "12", "IVA 12%",
       "Bs. 100,00", "Bs. 112,00", "Bs. 12,00", "15% DE DESCUENTO:", "Bs. 85,00", "Bs. 95,20", "Bs.F.0,10",
       "Bs.F.0,11", 0},
      {"pattern cell", "CAMISA", "UND", 7, "0", true, "Camisa azul", "XL", "100", "112", "12", "IVA 12%",
       "Bs. 100,00", "Bs. 112,00", "Bs. 12,00", "", "", "", "Bs.F.0,10", "Bs.F.0,11", 0},
      {"cell of no pattern", "LAPIZ", "UND", 7, "0", true, "Lapiz", "", "1234.5678", "1234.5678", "0", "",
       "Bs. 1.234,57", "Bs. 1.234,57", "Bs. 0,00", "", "", "", "Bs.F.1,23", "Bs.F.1,23", -99},
      {"box unit", "CAMISA", "CAJA", 0, "0", true, "Camisa azul", "", "100", "112", "12", "IVA 12%", "Bs. 100,00",
       "Bs. 112,00", "Bs. 12,00", "", "", "", "Bs.F.0,10", "Bs.F.0,11", 0},
      {"missing item", "NADA", "UND", 0, "0", false, "previo", "", "0", "0", "0", "", "", "", "", "", "", "", "", "",
       -99},
  };
  // The application and the engine serve all the cases, so the discount and clasePedida are set
  // anew each time; otherwise an exempt item would seem to have asked for the class of the case
  // before it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    motorEtiquetas->DescuentoAlicuota(M(c.descuento));
    app->clasePedida = -99;
    typeEtiquetasAImprimir r;
    r.idItem = QString::fromLatin1(c.item);
    r.idUnidad = QString::fromLatin1(c.unidad);
    r.CodigoPatron = c.patron;
    // A text left by the caller: the item that does not exist must leave it alone, while a found
    // item puts its own description in its place.
    r.Descripcion = QStringLiteral("previo");
    EXPECT_EQ(motorEtiquetas->CompletarCamposEtiqueta(r), c.resultado);
    EXPECT_EQ(r.Descripcion, QString::fromUtf8(c.descripcion));
    EXPECT_EQ(r.TituloPatronCantidad, QString::fromLatin1(c.talla));
    EXPECT_EQ(r.PrecioSinImpuesto, M(c.sin));
    EXPECT_EQ(r.PrecioConImpuesto, M(c.con));
    EXPECT_EQ(r.Impuesto, M(c.impuesto));
    EXPECT_EQ(r.AlicuotaImpuestoC, QString::fromLatin1(c.alicuotaC));
    EXPECT_EQ(r.PrecioSinImpuestoC, QString::fromLatin1(c.sinC));
    EXPECT_EQ(r.PrecioConImpuestoC, QString::fromLatin1(c.conC));
    EXPECT_EQ(r.ImpuestoC, QString::fromLatin1(c.impC));
    EXPECT_EQ(r.DescuentoAlicuotaC, QString::fromLatin1(c.descC));
    EXPECT_EQ(r.PrecioDescuentoSinImpuestoC, QString::fromLatin1(c.descSinC));
    EXPECT_EQ(r.PrecioDescuentoConImpuestoC, QString::fromLatin1(c.descConC));
    EXPECT_EQ(r.PrecioSinImpuestoC2, QString::fromLatin1(c.sin2C));
    EXPECT_EQ(r.PrecioConImpuestoC2, QString::fromLatin1(c.con2C));
    EXPECT_EQ(app->clasePedida, c.claseImpuesto);
    // The unit is not compared for the item that does not exist, because unidadPedida is not
    // cleared between cases and may still hold the previous one.
    if (c.resultado) {
      EXPECT_EQ(app->unidadPedida, QString::fromLatin1(c.unidad));
      EXPECT_EQ(r.idMarca, QStringLiteral("MRC"));
    } else {
      EXPECT_TRUE(r.idMarca.isEmpty());
    }
  }
}

// A price that is not there is never printed as zero.
TEST_P(Etiquetas, AMissingPriceLeavesEveryPriceTextEmpty) {
  typeEtiquetasAImprimir r;
  r.idItem = QStringLiteral("CAMISA");
  r.idUnidad = QStringLiteral("UND");
  // No price was loaded, so UbicarPrecio answers no. The description is filled in all the same:
  // false means that the label is not fit to print, not that the record is untouched.
  EXPECT_FALSE(motorEtiquetas->CompletarCamposEtiqueta(r));
  EXPECT_EQ(r.Descripcion, QStringLiteral("Camisa azul"));
  for (const QString& t : {r.PrecioSinImpuestoC, r.PrecioConImpuestoC, r.ImpuestoC, r.AlicuotaImpuestoC,
                           r.PrecioSinImpuestoC2, r.PrecioConImpuestoC2})
    EXPECT_TRUE(t.isEmpty()) << t.toStdString();
  // A price without a tax keeps the plain amounts, without symbol.
  app->precios[QStringLiteral("CAMISA")] = {M("100"), false};
  // Now the price is found and the tax is not. The result is false again, but the amounts are
  // written this time: 100 as "100,00" and the total, never worked out, as "0,00".
  app->impuestos.clear();
  typeEtiquetasAImprimir s;
  s.idItem = QStringLiteral("CAMISA");
  EXPECT_FALSE(motorEtiquetas->CompletarCamposEtiqueta(s));
  EXPECT_EQ(s.PrecioSinImpuestoC, QStringLiteral("100,00"));
  EXPECT_EQ(s.PrecioConImpuestoC, QStringLiteral("0,00"));
}

// CAMISA has no price here, so an item label would fail as in the test above. Under eNumeroSimple
// the second argument becomes the description and the completion succeeds with no price text.
TEST_P(Etiquetas, ServiceLabelsTakeThePrefixOnly) {
  motorEtiquetas->NaturalezaEtiqueta(clsEtiquetas::eNumeroSimple);
  typeEtiquetasAImprimir r;
  r.idItem = QStringLiteral("CAMISA");
  r.Barcode = QStringLiteral("000123");
  EXPECT_TRUE(motorEtiquetas->CompletarCamposEtiqueta(r, QStringLiteral("ORDEN 123")));
  EXPECT_EQ(r.Descripcion, QStringLiteral("ORDEN 123"));
  EXPECT_TRUE(r.PrecioSinImpuestoC.isEmpty());
  EXPECT_TRUE(app->unidadPedida.isEmpty());
}

// The queue keeps copies in order; printing leaves it; one item's label
// asks first and prints only a completed record.
TEST_P(Etiquetas, QueueAndSimpleItemPrinting) {
  clsEtiquetas& e = *motorEtiquetas;
  QList<QStringList> impresos;
  // Printing is replaced by a note of the queue, one list for each print, with entries such as
  // "Ax2" for two copies of A.
  e.EstablecerImpresionGrafica([&](clsEtiquetas& m) {
    QStringList l;
    for (const auto& r : m.ColaEtiquetas()) l << r.idItem + QLatin1Char('x') + QString::number(r.Repetir);
    impresos << l;
    return true;
  });
  // The mode question holds both by reference, so changing them later in the test changes its
  // answer without setting it again.
  qint32 modo = 1;
  bool aceptar = true;
  e.EstablecerPreguntaModo([&](qint32& m) {
    m = modo;
    return aceptar;
  });
  e.EstablecerDialogoGrafico([&](qint32& copias, QString& lista, qint32&, qint32& formato, bool& tallas) {
    copias = 3;
    lista = QStringLiteral("L1");
    formato = clsEtiquetas::eFormatoEtiquetasHablador;
    tallas = false;
    return true;
  });

  typeEtiquetasAImprimir r;
  r.idItem = QStringLiteral("A");
  r.Repetir = 2;
  e.Cola_AgregarEtiqueta(r);
  // The record is changed after it was queued. If the queue held it by reference, both entries
  // would read "Bx2".
  r.idItem = QStringLiteral("B");
  e.Cola_AgregarEtiqueta(r);
  e.ModoImpresion(1);
  EXPECT_TRUE(e.IniciarImpresion());
  EXPECT_TRUE(e.IniciarImpresion());
  EXPECT_EQ(impresos, (QList<QStringList>{{"Ax2", "Bx2"}, {"Ax2", "Bx2"}}));
  e.ModoImpresion(7);
  EXPECT_FALSE(e.IniciarImpresion());
  // Native printing is not there yet: nothing printed, failure told.
  e.ModoImpresion(0);
  EXPECT_FALSE(e.IniciarImpresion());

  impresos.clear();
  // The item has no price yet. Unit and layer still come back to the caller through the
  // references, and the two queued labels stay: the queue is replaced only when there is a
  // completed record to put in it.
  QString itemSinPrecio = QStringLiteral("CAMISA"), unidad, capa;
  e.ImprimirSimpleItem(itemSinPrecio, unidad, capa, 5);
  EXPECT_TRUE(impresos.isEmpty());
  EXPECT_EQ(e.ColaEtiquetas().size(), 2);
  EXPECT_EQ(unidad, QStringLiteral("UND"));
  EXPECT_EQ(capa, QStringLiteral("C1"));

  app->precios[QStringLiteral("CAMISA")] = {M("100"), false};
  QString camisa = QStringLiteral("CAMISA");
  unidad.clear();
  capa.clear();
  // The mode was left at 0 above, and the question sets it to 1. The two old labels give way to
  // this one, which takes the dialog's 3 copies, hence "CAMISAx3".
  e.ImprimirSimpleItem(camisa, unidad, capa, 5);
  EXPECT_EQ(impresos, (QList<QStringList>{{"CAMISAx3"}}));
  ASSERT_EQ(e.ColaEtiquetas().size(), 1);
  EXPECT_EQ(e.ColaEtiquetas().front().CodigoPatron, 0);  // sizes turned off in the dialog
  EXPECT_EQ(e.ColaEtiquetas().front().idListaPrecios, QStringLiteral("L1"));
  EXPECT_EQ(e.ColaEtiquetas().front().Formato, clsEtiquetas::eFormatoEtiquetasHablador);

  // No unit or no cost layer to be had: nothing asked, nothing printed.
  int dialogos = 0;
  // The comma counts the call and then returns true, so the dialog would let the print go on if it
  // were reached; a count of 0 shows that the stop comes earlier.
  e.EstablecerDialogoGrafico([&](qint32&, QString&, qint32&, qint32&, bool&) { return ++dialogos, true; });
  for (const char* falta : {"unit", "layer"}) {
    SCOPED_TRACE(falta);
    app->unidadPrincipal = QString::fromLatin1(falta) == QStringLiteral("unit") ? QString() : QStringLiteral("UND");
    app->capaElegida = QString::fromLatin1(falta) == QStringLiteral("layer") ? QString() : QStringLiteral("C1");
    QString i = QStringLiteral("CAMISA"), u, k;
    impresos.clear();
    e.ImprimirSimpleItem(i, u, k);
    EXPECT_TRUE(impresos.isEmpty());
    EXPECT_EQ(dialogos, 0);
  }
  app->unidadPrincipal = QStringLiteral("UND");
  app->capaElegida = QStringLiteral("C1");

  // The mode question cancelled: nothing printed and the mode back at 0.
  aceptar = false;
  impresos.clear();
  e.ImprimirSimpleItem(camisa, unidad, capa, 0);
  EXPECT_TRUE(impresos.isEmpty());
  EXPECT_EQ(e.ModoImpresion(), 0);
  // Native only never asks the mode.
  int preguntas = 0;
  e.EstablecerPreguntaModo([&](qint32&) { return ++preguntas, true; });
  bool nativo = false;
  // The assignment is also the returned value, so the lambda marks the call and accepts in one
  // step. The last argument of the window, true, asks for native printing only.
  e.EstablecerDialogoNativo([&](qint32&, QString&, qint32&, qint32&, bool&) { return nativo = true; });
  qint32 c = 1, p = 1, f = 0;
  QString l;
  bool t = false;
  EXPECT_TRUE(e.VentanaImprimirEtiquetas(c, l, p, f, t, true));
  EXPECT_TRUE(nativo);
  EXPECT_EQ(preguntas, 0);
}

// Answers count from 1 in the order of the options; 0 is a cancelled question, which returns
// false. In the first two cases the nature before differs from the chosen one, so an answer
// without effect would be noticed.
TEST_P(Etiquetas, PromptNaturalezaChoosesOrKeeps) {
  const struct {
    qint32 respuesta;
    bool resultado;
    clsEtiquetas::eNaturalezaEtiqueta antes, despues;
  } casos[] = {
      {2, true, clsEtiquetas::eItem, clsEtiquetas::eNumeroSimple},
      {1, true, clsEtiquetas::eNumeroSimple, clsEtiquetas::eItem},
      {0, false, clsEtiquetas::eNumeroSimple, clsEtiquetas::eNumeroSimple},
  };
  for (const auto& c : casos) {
    QString titulo;
    QStringList opciones;
    motorEtiquetas->NaturalezaEtiqueta(c.antes);
    motorEtiquetas->EstablecerPreguntaOpciones([&](const QString& t, const QStringList& o, qint32) {
      titulo = t;
      opciones = o;
      return c.respuesta;
    });
    EXPECT_EQ(motorEtiquetas->PromptNaturaleza(), c.resultado);
    EXPECT_EQ(motorEtiquetas->NaturalezaEtiqueta(), c.despues);
    EXPECT_EQ(titulo, QStringLiteral("Tipo de etiquetas a configurar"));
    EXPECT_EQ(opciones, (QStringList{"Etiquetas de articulos", "Etiquetas de servicio"}));
  }
}

TEST_P(Etiquetas, LayerBarcodeIsReadWhenThere) {
  for (const char* sql : {"INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV', 'I')",
                          "INSERT INTO Unidades (idUnidad, Descripcion) VALUES ('UNX', 'U')",
                          "INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('LAPIZ', 'UNX')",
                          "INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV', 'LAPIZ', 'UNX')",
                          "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CapaBarcode) "
                          "VALUES ('INV', 'LAPIZ', 'UNX', 'C1', '7591234')",
                          "INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo) "
                          "VALUES ('INV', 'LAPIZ', 'UNX', 'C2')"})
    ejecutar(QString::fromLatin1(sql));
  QString b = QStringLiteral("antes");
  EXPECT_TRUE(motorEtiquetas->ObtenerBarcodeCapa(QStringLiteral("INV"), QStringLiteral("LAPIZ"), QStringLiteral("UNX"),
                                                 QStringLiteral("C1"), b));
  EXPECT_EQ(b, QStringLiteral("7591234"));
  // The output is written on success alone. C2 was stored without a barcode, so the caller's text
  // stays and the result has to be checked before b is used.
  b = QStringLiteral("antes");
  EXPECT_FALSE(motorEtiquetas->ObtenerBarcodeCapa(QStringLiteral("INV"), QStringLiteral("LAPIZ"), QStringLiteral("UNX"),
                                                  QStringLiteral("C2"), b));
  EXPECT_EQ(b, QStringLiteral("antes"));
}

// --- Generated barcodes.

TEST_P(Etiquetas, GeneratedCodesAreMadeOnlyWhereMissing) {
  // Cells 3 and 4 already have their codes, so of the range 3 to 6 only 5 and 6 are left to make.
  // The two that exist must come out unchanged.
  ejecutar(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, Sistema, RotuloCantidad) VALUES ('11111111', 'CAMISA', 1, 3)"));
  ejecutar(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, Sistema, RotuloCantidad) VALUES ('11111112', 'CAMISA', 1, 4)"));
  // An ordinary code of the item does not count.
  ejecutar(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, Sistema) VALUES ('7590001', 'LAPIZ', 0)"));
  motorEtiquetas->MantenerAlternosPatrones(QStringLiteral("CAMISA"));
  const QStringList camisa = codigos(QStringLiteral("CAMISA"));
  ASSERT_EQ(camisa.size(), 4);
  EXPECT_EQ(camisa[0], QStringLiteral("3:11111111"));
  EXPECT_EQ(camisa[1], QStringLiteral("4:11111112"));
  EXPECT_TRUE(camisa[2].startsWith(QStringLiteral("5:")));
  EXPECT_TRUE(camisa[3].startsWith(QStringLiteral("6:")));
  for (const QString& c : camisa) EXPECT_EQ(c.section(QLatin1Char(':'), 1).size(), 8) << c.toStdString();
  EXPECT_EQ(generados(QStringLiteral("LAPIZ")), 0);

  // Every item, the second time nothing new.
  motorEtiquetas->MantenerAlternosPatrones({});
  // An item without a pattern gets a single generated code with RotuloCantidad NULL, whether or
  // not it has an ordinary one.
  EXPECT_EQ(generados(QStringLiteral("CAMISA")), 4);
  EXPECT_EQ(generados(QStringLiteral("LAPIZ")), 1);
  EXPECT_EQ(generados(QStringLiteral("VINO")), 1);
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Barcodes WHERE idItem = 'LAPIZ' AND Sistema = 1 AND "
                                  "RotuloCantidad IS NULL")),
            1);
  // The lists are compared code by code, since equal counts would not show that a code had been
  // replaced by a new one.
  const QStringList antes = codigos(QStringLiteral("CAMISA")) + codigos(QStringLiteral("LAPIZ"));
  motorEtiquetas->MantenerAlternosPatrones({});
  EXPECT_EQ(codigos(QStringLiteral("CAMISA")) + codigos(QStringLiteral("LAPIZ")), antes);
  EXPECT_EQ(motorEtiquetas->ObtenerAlternoPatron(QStringLiteral("CAMISA"), 3), QStringLiteral("11111111"));
  EXPECT_TRUE(mensajes->preguntas().empty());
}

// A code already taken is drawn again; codes of eight digits with zeros.
TEST_P(Etiquetas, ATakenCodeIsDrawnAgain) {
  ejecutar(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, Sistema) VALUES ('00000042', 'VINO', 0)"));
  // 42 is padded to "00000042", which VINO already has as an ordinary code, so the first two draws
  // fail and the third gives "00000007". The index stops at the last value while i keeps counting,
  // so extra draws would show in the count.
  std::vector<quint32> sorteo = {42, 42, 7};
  size_t i = 0;
  motorEtiquetas->EstablecerAzar([&] { return sorteo[std::min(i++, sorteo.size() - 1)]; });
  EXPECT_EQ(motorEtiquetas->ObtenerAlternoPatron(QStringLiteral("LAPIZ"), 0), QStringLiteral("00000007"));
  EXPECT_EQ(i, 3u);
}

// A database that refuses every code: the attempts end and the user is told.
TEST_P(Etiquetas, ARefusingDatabaseIsBounded) {
  ejecutar(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, Sistema) VALUES ('00000042', 'VINO', 0)"));
  int sorteos = 0;
  motorEtiquetas->EstablecerAzar([&] { return ++sorteos, 42u; });
  mensajes->responder(vb::OK);
  // When the attempts run out the item's own code comes back in place of a barcode, so the caller
  // still has a text to print, and no row is written for the cell.
  EXPECT_EQ(motorEtiquetas->ObtenerAlternoPatron(QStringLiteral("CAMISA"), 5), QStringLiteral("CAMISA"));
  EXPECT_EQ(sorteos, clsEtiquetas::kIntentosAlterno);
  ASSERT_EQ(mensajes->preguntas().size(), 1u);
  EXPECT_TRUE(mensajes->ultima().texto.contains(QStringLiteral("CAMISA")));
  EXPECT_EQ(generados(QStringLiteral("CAMISA")), 0);
}

// Two stations keep the same item at the same moment: the second one's
// insertion meets the first one's code and takes it.
TEST_P(Etiquetas, TwoStationsMakeOneCodePerCell) {
  // Declared first and so destroyed last, after the clsDB, the application and the engine that use
  // this connection.
  QSqlDatabase otra;
  QString nombre, error;
  ASSERT_TRUE(estacion.Conectar(otra, nombre, error)) << error.toStdString();
  clsDB segunda;
  segunda.Conexion(otra);
  AplicacionEtiquetas appSegunda(&segunda);
  clsEtiquetas otroMotor(&appSegunda, carpeta.path());
  otroMotor.EstablecerAzar([] { return 22222222u; });
  bool primera = true;
  // Between our read and our insertion the other station makes the code of
  // the same cell.
  motorEtiquetas->EstablecerAzar([&]() -> quint32 {
    // The flag is cleared before the other engine is called, so its code is made once; later draws
    // would just return their number.
    if (primera) {
      primera = false;
      EXPECT_EQ(otroMotor.ObtenerAlternoPatron(QStringLiteral("CAMISA"), 5), QStringLiteral("22222222"));
    }
    // This number is free, but its insertion is refused because cell 5 has a code by now. The
    // engine has to read the cell again and return 22222222 instead of drawing on.
    return 33333333u;
  });
  EXPECT_EQ(motorEtiquetas->ObtenerAlternoPatron(QStringLiteral("CAMISA"), 5), QStringLiteral("22222222"));
  EXPECT_EQ(codigos(QStringLiteral("CAMISA")), (QStringList{"5:22222222"}));
  EXPECT_TRUE(mensajes->preguntas().empty());
}

// A database made before the rule, where two stations already made two
// codes of one cell: the update keeps one generated code per cell, turns
// the others into ordinary codes of the item (no code is lost) and from
// then on refuses a second one.
TEST_P(Etiquetas, TheUpdateKeepsOneGeneratedCodePerCell) {
  // Takes the rule away to get a database as it was before. On MariaDB the index leans on a column
  // of the same name, which is dropped after it; on SQLite dropping the index is enough.
  if (motor() == MotorPrueba::SQLite) {
    ejecutar(QStringLiteral("DROP INDEX UX_Barcodes_SistemaRotulo"));
  } else {
    ejecutar(QStringLiteral("DROP INDEX UX_Barcodes_SistemaRotulo ON Barcodes"));
    ejecutar(QStringLiteral("ALTER TABLE Barcodes DROP COLUMN UX_Barcodes_SistemaRotulo"));
  }
  ejecutar(QStringLiteral("UPDATE Valores SET ValorLargo = 64 WHERE idVariable = 'DBVERSION'"));
  for (const char* sql : {"INSERT INTO Barcodes (Barcode, idItem, Sistema, RotuloCantidad) VALUES ('10000001', 'CAMISA', 1, 5)",
                          "INSERT INTO Barcodes (Barcode, idItem, Sistema, RotuloCantidad) VALUES ('10000002', 'CAMISA', 1, 5)",
                          "INSERT INTO Barcodes (Barcode, idItem, Sistema, RotuloCantidad) VALUES ('10000003', 'CAMISA', 1, 6)",
                          "INSERT INTO Barcodes (Barcode, idItem, Sistema) VALUES ('10000004', 'LAPIZ', 1)",
                          "INSERT INTO Barcodes (Barcode, idItem, Sistema) VALUES ('10000005', 'LAPIZ', 1)"})
    ejecutar(QString::fromLatin1(sql));
  // The update runs twice on the same database: the second run must succeed too and leave the
  // result as it is.
  for (int vez = 0; vez < 2; ++vez) {
    EjecutorAccionesSQL e(db(), UbicacionScripts::Carpeta());
    e.Desatendido = true;
    e.NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    ASSERT_TRUE(e.ActualizarBaseDeDatos()) << e.Log().toStdString() << e.UltimoError().toStdString();
  }
  // Of the two codes of cell 5, 10000002 stays generated. 10000001 is still one of the item's
  // three codes, but no longer with Sistema = 1, so codigos does not list it.
  EXPECT_EQ(codigos(QStringLiteral("CAMISA")), (QStringList{"5:10000002", "6:10000003"}));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Barcodes WHERE idItem = 'CAMISA'")), 3);
  // Codes without cell are not compared.
  EXPECT_EQ(generados(QStringLiteral("LAPIZ")), 2);
  // The rule binds generated codes alone: a second one for cell 6 is refused, while the same cell
  // with Sistema = 0 is accepted.
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, Sistema, RotuloCantidad) "
                                     "VALUES ('10000009', 'CAMISA', 1, 6)")));
  EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, Sistema, RotuloCantidad) "
                                    "VALUES ('10000010', 'CAMISA', 0, 6)")));
}

VELMORA_EN_CADA_MOTOR(Etiquetas);

TEST(clsEtiquetasConversion, MontoBsFIsExactHalfEven) {
  // With no application there are no settings to read, and the engine converts with the usual
  // divisor, 1000.
  clsEtiquetas e(nullptr, {});
  // Results are rounded to four decimals, halves to the even digit: 0.05 gives 0.00005 and goes
  // down to 0, while 0.15 gives 0.00015 and goes up to 0.0002. 922337203685477.5807 is the largest
  // 64-bit count of ten-thousandths, where floating point would lose the last digits.
  const struct {
    const char* monto;
    const char* esperado;
  } casos[] = {
      {"1234.5678", "1.2346"}, {"5", "0.005"},           {"0.5", "0.0005"},   {"0.05", "0"},
      {"0.15", "0.0002"},      {"-1234.5678", "-1.2346"}, {"1000", "1"},      {"922337203685477.5807", "922337203685.4776"},
      {"0", "0"},
  };
  for (const auto& c : casos) EXPECT_EQ(e.MontoBsF(M(c.monto)), M(c.esperado)) << c.monto;
}

// The ten settings of the labels and our three of the converted currency
// exist with their defaults once an engine was made; ours change what the
// converted prices say.
TEST(clsEtiquetasOpciones, SettingsAreRegisteredWithTheirDefaults) {
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  clsOpcionManager opciones(zel);
  AplicacionEtiquetas app(nullptr);
  // The option manager has to be in place before the engine is built, because building the engine
  // is what registers the settings.
  app.OpcionManager(&opciones);
  clsEtiquetas e(&app, {});
  // texto decides what is compared: with a null pointer the number counts; with a text, even an
  // empty one, the text counts and numero is not looked at.
  const struct {
    const char* clave;
    const char* texto;
    int numero;
  } casos[] = {
      {"BUSCARMASCORTO", nullptr, 0},  {"MOSTRARPATRONES", nullptr, 0}, {"PREDETERMINARFORMATO", nullptr, 0},
      {"ACTIVARMODOGRAFICO", nullptr, 1}, {"ACTIVARMODONATIVO", nullptr, 0}, {"PREFERIRMODO", nullptr, 0},
      {"PLANTILLATEXTO", "", 0},        {"EMULACIONTEXTO", nullptr, 0},  {"SALTOPAGINA", nullptr, 1},
      {"IMPRESORA", "", 0},             {"SIMBOLOCONVERSION", "Bs.F.", 0}, {"DIVISORCONVERSION", nullptr, 1000},
      {"ACTIVARCONVERSION", nullptr, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    QString texto;
    QVariant numero;
    ASSERT_TRUE(opciones.GetOpcionModulo(QStringLiteral("ETIQUETAS"), QString::fromLatin1(c.clave), texto, numero));
    if (c.texto)
      EXPECT_EQ(texto, QString::fromLatin1(c.texto));
    else
      EXPECT_EQ(numero.toInt(), c.numero);
  }
  EXPECT_EQ(e.MontoBsF(M("1234.5678")), M("1.2346"));

  // The engine was built before these changes and still follows them, so the settings are read
  // when they are used. With divisor 100, 1234.5678 becomes 12.345678 and then 12.3457.
  ASSERT_TRUE(opciones.SetOpcionModulo(QStringLiteral("ETIQUETAS"), QStringLiteral("SIMBOLOCONVERSION"), QStringLiteral("Bs."), true));
  ASSERT_TRUE(opciones.SetOpcionModulo(QStringLiteral("ETIQUETAS"), QStringLiteral("DIVISORCONVERSION"), 100));
  EXPECT_EQ(e.SimboloBsF(), QStringLiteral("Bs."));
  EXPECT_EQ(e.MontoBsF(M("1234.5678")), M("12.3457"));
  // A divisor that is no positive number keeps the usual one.
  ASSERT_TRUE(opciones.SetOpcionModulo(QStringLiteral("ETIQUETAS"), QStringLiteral("DIVISORCONVERSION"), 0));
  EXPECT_EQ(e.MontoBsF(M("5")), M("0.005"));
  EXPECT_TRUE(e.ConversionActiva());
  ASSERT_TRUE(opciones.SetOpcionModulo(QStringLiteral("ETIQUETAS"), QStringLiteral("ACTIVARCONVERSION"), 0));
  EXPECT_FALSE(e.ConversionActiva());
  // A second engine keeps what was stored.
  clsEtiquetas otra(&app, {});
  EXPECT_EQ(otra.SimboloBsF(), QStringLiteral("Bs."));
}

}  // namespace

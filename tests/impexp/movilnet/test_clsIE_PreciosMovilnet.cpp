// The operator price-list import on each engine: matching rows with items
// through their origin key, the review's row actions, and the posting in
// one transaction (a table of cases), all or nothing when a station dies
// mid-posting, and one item per origin key when two stations post at once.
#include <gtest/gtest.h>

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QThread>
#include <QSqlQuery>

#include <atomic>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaCatalogo.h"
#include "TrabajoConexionPropia.h"
#include "hojas/HojaCalculo.h"
#include "importar/IVentanaImportar.h"
#include "importar/LecturaPreciosMovilnet.h"
#include "importar/PosteoPreciosMovilnet.h"
#include "importar/RevisionImportar.h"
#include "importar/clsIE_PreciosMovilnet.h"

namespace {

using Celda = HojaCalculo::Celda;
using Estado = IClaseImportar::Estado;

// The text must be a valid amount in invariant format, since the optional result is dereferenced
// without a check.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// One data row of the workbook. The amounts stay as text so that values such as 800.25 reach Monto
// without passing through a double.
struct Fila {
  const char* modelo;
  const char* marca;
  const char* tipo;
  const char* pvp;
  const char* costo;
};

// Lays each row out in the seven columns the importer reads: model, brand, type, an unused one,
// price, an unused one, cost. The three empty rows in front stand for the headings.
HojaCalculo::Resultado hoja(std::initializer_list<Fila> filas) {
  HojaCalculo::Resultado r;
  r.ok = true;
  r.filas.resize(3);
  for (const Fila& f : filas)
    r.filas.push_back({{Celda::Tipo::Texto, QString::fromUtf8(f.modelo)},
                       {Celda::Tipo::Texto, QString::fromUtf8(f.marca)},
                       {Celda::Tipo::Texto, QString::fromUtf8(f.tipo)},
                       {},
                       {Celda::Tipo::Numero, QString::fromLatin1(f.pvp)},
                       {},
                       {Celda::Tipo::Numero, QString::fromLatin1(f.costo)}});
  return r;
}

// Takes the brand first, while a Fila starts with the model. It calls the importer's own key
// function, so an item given this key is found by the matching pass.
QString clave(const char* marca, const char* modelo) {
  return LecturaPreciosMovilnet::ClaveOrigen(QString::fromUtf8(marca), QString::fromUtf8(modelo));
}

// Keeps the progress texts in the order they came, so a test can check the last one, or that none
// came at all.
class VentanaFalsa : public IVentanaImportar {
 public:
  QStringList pasos;
  // Calls that came on a thread other than the window's.
  int hilos = 0;
  // The calls must arrive on the application's thread even though the posting works elsewhere. A
  // stray call is counted rather than asserted here, and the test checks the count once Iniciar
  // has returned.
  void MostrarProgreso(const QString& sufijo) override {
    pasos << sufijo;
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++hilos;
  }
};

// Runs on each engine with the same seed data. The set-up helpers are public because the posting
// table's lambdas are not members and reach the fixture through a reference.
class PreciosMovilnet : public PruebaCatalogo {
 public:
  // What the cases of a table set up before proceeding.
  void Sql(const char* texto) { sql(QString::fromLatin1(texto)); }
  // Returned by reference, so a case can take one right away or replace the whole set before the
  // import is built.
  std::set<qint32>& Permisos() { return seguridad_.permisos; }
  // With this variable at 1 the posting takes no tax off: the table's "zona libre" case stores
  // 1160 as 1160, not as 1000.
  void ZonaLibre() { ASSERT_TRUE(db_.Set_Variable(QStringLiteral("IVAZL"), 1, QString(), 1)); }

 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function only. Without
    // this check the inserts below would run with no database behind them.
    if (IsSkipped() || HasFatalFailure()) return;
    // The tests below lean on four of these: 456 to change a link, 454 to create items, 20032 to
    // raise a price and 552 to lower a cost.
    seguridad_.permisos = {454, 455, 456, 20032, 550, 551, 552};
    // Both departments are needed even for a sheet with CDMA rows alone: the posting refuses to
    // start when GSM is missing.
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('CDMA', 'CDMA', 'DEF')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('GSM', 'GSM', 'DEF')");
    // IndiceClase is what an item's ClaseI points to. A net price of 1000 is 1160 with tax for
    // class 0 and 1080 for class 1, the reduced rate inserted next.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
        "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)");
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
        "VALUES ('IVA_8.0', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)");
    // A second unit, for items whose principal unit is not DEF.
    sql("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', 'CAJA', "
        "'Caj.')");
  }


 public:
  // An item linked to a workbook row (an empty key: to none), with its
  // principal unit, its cost and its fixed price of list "DEF".
  void itemEnlazado(const QString& id, const QString& md5, const char* precio, const char* costo = "100",
                    int clase = 0, bool exento = false, const QString& unidad = QStringLiteral("DEF")) {
    // An empty key is written as NULL and not as an empty text, the same state that removing a
    // link leaves.
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, MD5OrigenImportar, ClaseI, Exento) VALUES ('") + id +
        QStringLiteral("', 'ITEM ") + id + QStringLiteral("', ") +
        (md5.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'") + md5 + QStringLiteral("'")) +
        QStringLiteral(", ") + QString::number(clase) + QStringLiteral(", ") + QString::number(exento ? 1 : 0) +
        QStringLiteral(")"));
    // EsPrincipal marks the unit whose price the matching compares and the posting writes.
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('") + id +
        QStringLiteral("', '") + unidad + QStringLiteral("', 1)"));
    // The default cost of 100 lies below the 800 most sheets bring, so those postings raise the
    // cost and never need the right to lower it.
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('DEF', '") + id +
        QStringLiteral("', '") + unidad + QStringLiteral("', ") + QLatin1String(costo) + QStringLiteral(")"));
    // A null price leaves the item with no row in Precios, which the matching shows as a
    // difference of zero and the posting as a previous price of zero.
    if (precio)
      sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Fijo) VALUES "
                         "('DEF', 'DEF', '") +
          id + QStringLiteral("', '") + unidad + QStringLiteral("', 'DEF', ") + QLatin1String(precio) +
          QStringLiteral(", 1)"));
  }


 protected:
  // Hands the sheet over in memory and runs the matching pass, leaving out the file, the warning
  // and the review. The result is ready for row actions or for Iniciar.
  std::unique_ptr<clsIE_PreciosMovilnet> importar(const HojaCalculo::Resultado& h) {
    auto imp = std::make_unique<clsIE_PreciosMovilnet>(db_);
    imp->CargarHoja(h);
    EXPECT_TRUE(imp->Asociar(0));
    return imp;
  }

  // A missing row or a NULL becomes -1, a value no test expects, so an absent price fails the
  // comparison instead of passing as zero.
  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(M("-1")); }

  // Everything a posting may touch, for all-or-nothing comparisons.
  QString huella() {
    // Joins the rows of six queries into one text. Each query has an ORDER BY, so two equal states
    // give equal texts whatever order the engine would return them in.
    QString h;
    for (const char* t : {"SELECT idItem, MD5OrigenImportar, idDepartamento, idMarca FROM Items ORDER BY idItem",
                          "SELECT idMarca FROM Marcas ORDER BY idMarca",
                          "SELECT idItem, idUnidad, EsPrincipal FROM ItemsUnidades ORDER BY idItem, idUnidad",
                          "SELECT idItem, idUnidad, CostoActual FROM ItemsUnidadesInv ORDER BY idItem, idUnidad",
                          "SELECT idItem, idUnidad, ItemCapaCodigo, CostoActual FROM ItemsUnidadesInvCapas "
                          "ORDER BY idItem, idUnidad",
                          "SELECT idItem, idUnidad, ItemCapaCodigo, Precio FROM Precios ORDER BY idItem, idUnidad"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(t))) << t << q.lastError().text().toStdString();
      while (q.next()) {
        // The separator keeps neighbouring values apart: "1" and "23" must not read like "12" and
        // "3".
        for (int i = 0; i < q.record().count(); ++i) h += q.value(i).toString() + u'|';
        h += u'\n';
      }
    }
    return h;
  }
};

// ---- matching

TEST_P(PreciosMovilnet, AsociaPorClaveDeOrigenConElPrecioDeLaUnidadPrincipal) {
  itemEnlazado(QStringLiteral("X1"), clave("ZTE", "ZTE F160"), "1000");                  // 1160 with 16 %
  itemEnlazado(QStringLiteral("X2"), clave("ZTE", "ZTE F165"), "1000", "100", 1);        // 1080 with 8 %
  itemEnlazado(QStringLiteral("X3"), clave("ZTE", "ZTE F170"), "1000", "100", 0, true);  // exempt: 1000
  // Principal unit CAJA: its price counts, not the one of DEF.
  itemEnlazado(QStringLiteral("X4"), clave("ZTE", "ZTE F180"), "1000", "100", 0, false, QStringLiteral("CAJA"));
  sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('X4', 'DEF', 0)");
  // If this price were taken, X4 would stand at 5.80 with tax and show a difference of 1154.20
  // instead of zero.
  sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Fijo) VALUES "
      "('DEF', 'DEF', 'X4', 'DEF', 'DEF', 5, 1)");
  // A price of another list or another inventory is not the item's.
  itemEnlazado(QStringLiteral("X5"), clave("ZTE", "ZTE F190"), nullptr);
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('MAY', 'MAYOR')");
  // X5 has no price in list DEF. Taking this one would give a difference of 1158.84; the expected
  // zero shows that it is ignored.
  sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Fijo) VALUES "
      "('DEF', 'MAY', 'X5', 'DEF', 'DEF', 1, 1)");
  // Occupies the code that the sixth row derives, but carries no origin key, so it blocks that row
  // without being linked to it.
  item(QStringLiteral("TZTF200"));

  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F165", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F170", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F180", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F190", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F200", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F210", "ZTE", "Tablet", "1160", "800"},
                            {"ZTE F220", "ZTE", "GSM", "1160", "800"}}));
  // What one row must look like after matching. The difference is the sheet's price less the
  // item's price with tax: 1160 - 1080 = 80 for X2, and 1160 - 1000 = 160 for the exempt X3.
  struct Esperado {
    Estado estado;
    const char* asociado;
    const char* dif;
    bool libre;
  };
  const Esperado esperados[] = {
      {Estado::Actualizar, "X1", "0", true},   {Estado::Actualizar, "X2", "80", true},
      {Estado::Actualizar, "X3", "160", true}, {Estado::Actualizar, "X4", "0", true},
      {Estado::Actualizar, "X5", "0", true},
      // The code an item already has: not processed.
      {Estado::NoProcesar, "", "0", false},
      // No technology: no department for the new item, not processed.
      {Estado::NoProcesar, "", "0", true},    {Estado::Agregar, "", "0", true}};
  ASSERT_EQ(imp->NumeroRenglones(), 8);
  // Rows are numbered from 1, the array from 0.
  for (int n = 1; n <= 8; ++n) {
    const auto& e = esperados[n - 1];
    const auto& r = imp->Fila(n);
    EXPECT_EQ(r.Estado, e.estado) << n;
    EXPECT_EQ(r.ItemAsociado, QString::fromLatin1(e.asociado)) << n;
    EXPECT_EQ(r.DiferenciaPVP, M(e.dif)) << n;
    EXPECT_EQ(r.CodigoLibre, e.libre) << n;
    // The review leaves the difference blank when it is zero, so that only real price changes
    // stand out.
    EXPECT_EQ(imp->RenglonRevision(n).diferencia.isEmpty(), r.DiferenciaPVP.esCero()) << n;
  }
  EXPECT_EQ(imp->Fila(4).UnidadPrincipal, QStringLiteral("CAJA"));
  // A linked row takes its description from the item, while the review line further down still
  // shows the model from the sheet.
  EXPECT_EQ(imp->Fila(1).Descripcion, QStringLiteral("ITEM X1"));
  EXPECT_EQ(imp->NumeroAsociados(), 5);
  // Counts the rows without a link, including the two that will not be processed: 5 linked and 3
  // unlinked make up the 8 rows.
  EXPECT_EQ(imp->NumeroNuevos(), 3);
  const auto v = imp->RenglonRevision(2);
  EXPECT_EQ(v.codigoNuevo, QStringLiteral("TZTF165"));
  EXPECT_EQ(v.codigoExistente, QStringLiteral("X2"));
  EXPECT_EQ(v.descripcion, QStringLiteral("ZTE F165"));
  EXPECT_FALSE(v.pvp.isEmpty());
  // Row 0 does not exist and yields a blank line whose number is 0.
  EXPECT_EQ(imp->RenglonRevision(0).numero, 0);
}

// A linked row can only be unlinked, a row whose code is taken can only be linked, and a new row
// can be linked or given another code. Row numbers outside the sheet, here 0 and 4, allow nothing.
TEST_P(PreciosMovilnet, MenuSegunElEnlaceYElEstado) {
  itemEnlazado(QStringLiteral("X1"), clave("ZTE", "ZTE F160"), "1000");
  item(QStringLiteral("TZTF200"));
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F200", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F300", "ZTE", "CDMA", "1160", "800"}}));
  struct Caso {
    int fila;
    bool asociar, quitar, codigo;
  };
  for (const Caso& c : {Caso{1, false, true, false}, Caso{2, true, false, false}, Caso{3, true, false, true},
                        Caso{0, false, false, false}, Caso{4, false, false, false}}) {
    // All three start as true, so a flag the method failed to write would show up in the cases
    // that expect false.
    bool a = true, q = true, k = true;
    imp->DeterminarAtributosMenu(c.fila, a, q, k);
    EXPECT_EQ(a, c.asociar) << c.fila;
    EXPECT_EQ(q, c.quitar) << c.fila;
    EXPECT_EQ(k, c.codigo) << c.fila;
  }
}

TEST_P(PreciosMovilnet, EnlazarOtraFilaAlMismoItemReasociaLaAnterior) {
  itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "1000");
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"},   // A, on X
                            {"ZTE F161", "ZTE", "CDMA", "1160", "800"}}));  // B
  ASSERT_EQ(imp->Fila(1).ItemAsociado, QStringLiteral("X"));
  // The link is written to the item at once, not at posting time: X's key changes from the first
  // row's to the second's, as the query below confirms. An item holds one key, so the first row
  // has to lose its link.
  ASSERT_TRUE(imp->AsignarItem(2, QStringLiteral("X")));
  // X carries B's key only: A is shown as what it now is, a new row.
  EXPECT_EQ(imp->Fila(2).ItemAsociado, QStringLiteral("X"));
  EXPECT_EQ(imp->Fila(2).Estado, Estado::Actualizar);
  EXPECT_EQ(imp->Fila(1).ItemAsociado, QString());
  EXPECT_EQ(imp->Fila(1).Estado, Estado::Agregar);
  EXPECT_EQ(texto("SELECT MD5OrigenImportar FROM Items WHERE idItem = 'X'"), clave("ZTE", "ZTE F161"));
  // Unlinking B frees the key; its code is free, so it becomes new.
  ASSERT_TRUE(imp->AsignarItem(2, QString()));
  EXPECT_EQ(imp->Fila(2).Estado, Estado::Agregar);
  EXPECT_TRUE(valor("SELECT MD5OrigenImportar FROM Items WHERE idItem = 'X'").isNull());
  // The row action leaves a message for the review to show, and it stays pending until
  // MensajeMostrado is called.
  EXPECT_FALSE(imp->MensajePendiente().isEmpty());
  imp->MensajeMostrado();
  EXPECT_TRUE(imp->MensajePendiente().isEmpty());
}

// Removing a link sends the row back to its derived code. Here TZTF160 belongs to another item, so
// the row cannot become a new one.
TEST_P(PreciosMovilnet, QuitarElEnlaceConCodigoOcupadoNoSeProcesa) {
  itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "1000");
  item(QStringLiteral("TZTF160"));
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}}));
  ASSERT_EQ(imp->Fila(1).Estado, Estado::Actualizar);
  ASSERT_TRUE(imp->AsignarItem(1, QString()));
  EXPECT_EQ(imp->Fila(1).Estado, Estado::NoProcesar);
  // Each flag starts at the opposite of what is expected, so the checks below hold only if the
  // method sets all three.
  bool a = false, q = true, k = true;
  imp->DeterminarAtributosMenu(1, a, q, k);
  // A conflicting row can only be linked.
  EXPECT_TRUE(a);
  EXPECT_FALSE(q);
  EXPECT_FALSE(k);
}

// Linking moves the key from one item to another. If the second half fails, the first must be
// undone too, or X would be left without its key.
TEST_P(PreciosMovilnet, EnlaceFallidoNoPierdeElAnterior) {
  itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "1000");
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}}));
  // An item that does not exist: rolled back, the row stays on X.
  EXPECT_FALSE(imp->AsignarItem(1, QStringLiteral("NOEXISTE")));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se pudo completar la operación"));
  // The database and the row in memory must agree after the failure, so both are checked.
  EXPECT_EQ(texto("SELECT MD5OrigenImportar FROM Items WHERE idItem = 'X'"), clave("ZTE", "ZTE F160"));
  EXPECT_EQ(imp->Fila(1).ItemAsociado, QStringLiteral("X"));
  // Without right 456 nothing changes either.
  seguridad_.permisos.erase(456);
  auto sin = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}}));
  // An empty item code means unlinking, and that needs the right as well. The refusal comes with
  // its own text, not with the general failure message.
  EXPECT_FALSE(sin->AsignarItem(1, QString()));
  EXPECT_EQ(mensajes_.ultima().texto, clsIE_PreciosMovilnet::kTextoSinPermiso);
  EXPECT_EQ(texto("SELECT MD5OrigenImportar FROM Items WHERE idItem = 'X'"), clave("ZTE", "ZTE F160"));
}

TEST_P(PreciosMovilnet, CodigoNuevoDelRenglon) {
  item(QStringLiteral("OTRO"));
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}, {"ZTE F161", "ZTE", "CDMA", "1160", "800"}}));
  // Its own code, another row's (any case): duplicates.
  for (const char* c : {"TZTF160", "tztf161"}) {
    // The clash with the second row's TZTF161 is found although the code is typed in lower case.
    EXPECT_FALSE(imp->AsignarNuevoItem(1, QLatin1String(c))) << c;
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Código duplicado"));
  }
  // A code an item has: accepted, and the row can no longer be created.
  ASSERT_TRUE(imp->AsignarNuevoItem(1, QStringLiteral("OTRO")));
  // The code is kept but the row changes state, so a posting would skip it instead of failing on
  // the occupied code.
  EXPECT_EQ(imp->Fila(1).Estado, Estado::NoProcesar);
  EXPECT_FALSE(imp->Fila(1).CodigoLibre);
  // Only rows in "Agregar" take a new code.
  EXPECT_FALSE(imp->AsignarNuevoItem(1, QStringLiteral("LIBRE")));
  // This row is still in "Agregar", so the very code refused for the first row is accepted here.
  ASSERT_TRUE(imp->AsignarNuevoItem(2, QStringLiteral("LIBRE")));
  EXPECT_EQ(imp->Fila(2).CodigoItem, QStringLiteral("LIBRE"));
  EXPECT_EQ(imp->Fila(2).Estado, Estado::Agregar);
}

TEST_P(PreciosMovilnet, ProcesarLeeAsociaYMuestraLaRevision) {
  clsIE_PreciosMovilnet sinRuta(db_);
  const auto antes = mensajes_.preguntas().size();
  // With no path set, Procesar returns false without asking or showing anything, which is why the
  // number of messages is compared.
  EXPECT_FALSE(sinRuta.Procesar());
  EXPECT_EQ(mensajes_.preguntas().size(), antes);
  // A file that is no workbook: the reader's message, nothing read.
  const QString basura = entorno_.ruta(QStringLiteral("lista.xlsx"));
  {
    // The name ends in .xlsx but the content is plain text, so the refusal has to come from
    // reading the file and not from its name.
    QFile f(basura);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es un libro");
  }
  clsIE_PreciosMovilnet malo(db_);
  malo.RutaArchivo(basura);
  EXPECT_FALSE(malo.Procesar());
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
  EXPECT_EQ(malo.NumeroRenglones(), 0);

  // The warning: Cancel (its default) shows nothing; OK opens the review
  // on the counts of the matching pass.
  itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "1000");
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}, {"ZTE F161", "ZTE", "CDMA", "1160", "800"}}));
  int mostradas = 0;
  // Stands in for the review window. It returns false, yet Revisar below returns true: that result
  // tells whether the review was shown, not whether anything was posted.
  RevisionImportar::Instalar([&](IClaseImportar& i) {
    ++mostradas;
    EXPECT_EQ(i.NumeroAsociados(), 1);
    EXPECT_EQ(i.NumeroNuevos(), 1);
    return false;
  });
  mensajes_.responder(vb::Cancel);
  EXPECT_FALSE(imp->Revisar());
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("ADVERTENCIA, LEA CON ATENCION"));
  // DefaultButton2 is Cancel in an OK and Cancel box, so pressing Enter without reading does not
  // go ahead.
  EXPECT_EQ(mensajes_.ultima().estilo, vb::OKCancel | vb::Critical | vb::DefaultButton2);
  mensajes_.responder(vb::OK);
  EXPECT_TRUE(imp->Revisar());
  // Revisar ran twice, but the cancelled call must not have opened the review.
  EXPECT_EQ(mostradas, 1);
  // The handler refers to a local counter, so it is taken out before that counter goes out of
  // scope.
  RevisionImportar::Instalar({});
}

// ---- posting

TEST_P(PreciosMovilnet, PosteaNuevosYActualizados) {
  itemEnlazado(QStringLiteral("X1"), clave("ZTE", "ZTE F160"), "900");
  itemEnlazado(QStringLiteral("X2"), clave("ZTE", "ZTE F165"), "900", "100", 1);
  itemEnlazado(QStringLiteral("X3"), clave("ZTE", "ZTE F170"), nullptr, "100", 0, true);
  itemEnlazado(QStringLiteral("X4"), clave("ZTE", "ZTE F180"), "900", "100", 0, false, QStringLiteral("CAJA"));
  item(QStringLiteral("TZTF200"));
  // Precio_Ext is the net price divided by this factor: 1000 / 4 = 250 for X1 and 100 / 4 = 25 for
  // the new item.
  sql("UPDATE Monedas SET FactorConversion = 4 WHERE idMoneda = 'USD'");
  // Four linked rows that differ in tax class, exemption and unit, one row whose code is taken,
  // and one new modem. They account for the 4 updated, 1 skipped and 1 new item expected below.
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F165", "ZTE", "CDMA", "1080", "800"},
                            {"ZTE F170", "ZTE", "CDMA", "1160", "800.25"},
                            {"ZTE F180", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F200", "ZTE", "CDMA", "1160", "800"},
                            {"E173 EVDO", "Huawei Tech", "Modem USB UMTS", "116", "77.7777"}}));
  // The posting runs on a connection of its own, away from this thread.
  ASSERT_FALSE(TrabajoConexionPropia::CadenaPara(db_).isEmpty());
  VentanaFalsa ventana;
  ASSERT_TRUE(imp->Iniciar(ventana)) << mensajes_.ultima().texto.toStdString();
  // The posting works away from this thread, yet each progress call must have been brought back to
  // it.
  EXPECT_EQ(ventana.hilos, 0);
  EXPECT_EQ(imp->NuevosPosteados(), 1);
  EXPECT_EQ(imp->ActualizadosPosteados(), 4);
  EXPECT_EQ(imp->NoProcesadosPosteados(), 1);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Operación realizada con éxito: \n\nNuevos Items: 1\nPrecios "
                                                     "Actualizados: 4\nRenglones no procesados: 1"));
  ASSERT_FALSE(ventana.pasos.isEmpty());
  // The last call carries an empty suffix, so no progress text is left behind once the posting has
  // ended.
  EXPECT_TRUE(ventana.pasos.last().isEmpty());
  EXPECT_TRUE(ventana.pasos.contains(QStringLiteral(" - Finalizando transacción (100%)")));

  // Filters by list, inventory, layer, item and unit, so that a price written under the wrong unit
  // comes back as -1 and fails.
  const auto precio = [&](const char* item, const char* unidad = "DEF") {
    return monto(QStringLiteral("SELECT Precio FROM Precios WHERE idLista = 'DEF' AND Inv = 'DEF' AND "
                                "ItemCapaCodigo = 'DEF' AND idItem = '") +
                 QLatin1String(item) + QStringLiteral("' AND idUnidad = '") + QLatin1String(unidad) +
                 QStringLiteral("'"));
  };
  // Each item's own tax class; the exempt item keeps the price as given.
  EXPECT_EQ(precio("X1"), M("1000"));
  // The replaced price is kept beside the new one. X3 had no price at all, so its previous price
  // is stored as 0.
  EXPECT_EQ(monto("SELECT PrecioAnterior FROM Precios WHERE idItem = 'X1'"), M("900"));
  // 1080 / 1.08 gives 1000: the divisor comes from the item's own class and not from the general
  // rate.
  EXPECT_EQ(precio("X2"), M("1000"));
  EXPECT_EQ(precio("X3"), M("1160"));
  EXPECT_EQ(monto("SELECT PrecioAnterior FROM Precios WHERE idItem = 'X3'"), M("0"));
  // The principal unit's price, none on DEF.
  EXPECT_EQ(precio("X4", "CAJA"), M("1000"));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE idItem = 'X4' AND idUnidad = 'DEF'"), 0);
  EXPECT_EQ(monto("SELECT Precio_Ext FROM Precios WHERE idItem = 'X1'"), M("250"));
  // The cost is stored as the sheet gives it, with no tax taken off.
  EXPECT_EQ(monto("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'X3'"), M("800.25"));
  EXPECT_EQ(monto("SELECT CostoAnterior FROM ItemsUnidadesInv WHERE idItem = 'X3'"), M("100"));
  // The cost is written a second time for the item's layer, under the principal unit, and both
  // tables must be kept in step.
  EXPECT_EQ(monto("SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE idItem = 'X4' AND idUnidad = 'CAJA' AND "
                  "ItemCapaCodigo = 'DEF'"),
            M("800"));
  // The item whose code was taken is untouched.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE idItem = 'TZTF200'"), 0);

  // The new item: key, brand, department, unit, cost and price (116 / 1.16;
  // the foreign price by the factor, half to even).
  const QString nuevo = QStringLiteral("MHUE173");
  EXPECT_EQ(texto("SELECT MD5OrigenImportar FROM Items WHERE idItem = 'MHUE173'"), clave("Huawei Tech", "E173 EVDO"));
  // The type says UMTS, which counts as GSM and so selects that department.
  EXPECT_EQ(texto("SELECT idDepartamento FROM Items WHERE idItem = 'MHUE173'"), QStringLiteral("GSM"));
  // The brand did not exist and is created by the posting. Its id is the upper-cased name without
  // the blank, while its description keeps the blank.
  EXPECT_EQ(texto("SELECT idMarca FROM Items WHERE idItem = 'MHUE173'"), QStringLiteral("HUAWEITECH"));
  EXPECT_EQ(texto("SELECT Descripcion FROM Marcas WHERE idMarca = 'HUAWEITECH'"), QStringLiteral("HUAWEI TECH"));
  EXPECT_EQ(texto("SELECT Descripcion FROM Items WHERE idItem = 'MHUE173'"), QStringLiteral("E173 EVDO"));
  EXPECT_EQ(entero("SELECT ClaseI FROM Items WHERE idItem = 'MHUE173'"), 0);
  EXPECT_EQ(entero("SELECT RequiereSeriales FROM Items WHERE idItem = 'MHUE173'"), 1);
  EXPECT_EQ(entero("SELECT EsPrincipal FROM ItemsUnidades WHERE idItem = 'MHUE173' AND idUnidad = 'DEF'"), 1);
  // All four decimals of the cost must survive the way from the sheet to the table.
  EXPECT_EQ(monto("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'MHUE173'"), M("77.7777"));
  EXPECT_EQ(precio("MHUE173"), M("100"));
  EXPECT_EQ(monto("SELECT Precio_Ext FROM Precios WHERE idItem = 'MHUE173'"), M("25"));
  EXPECT_EQ(entero("SELECT Exento FROM Items WHERE idItem = 'MHUE173'"), 0);
}

// One case of the posting table: the database as the case leaves it before
// proceeding, the row, and what the posting gives.
struct CasoPosteo {
  const char* nombre;
  // May be empty. It runs before the matching pass, so the items it creates are linked and the
  // rights it removes are already gone.
  std::function<void(PreciosMovilnet&)> preparar;
  Fila fila;
  // Tells whether the posting commits, not whether it writes anything: without right 454 it
  // commits with zero new items.
  bool confirmado;
  const char* precio;  // of item "TZTF160" (new) or "X" (linked); nullptr: none
  // The start of the last message shown; nullptr leaves the message unchecked.
  const char* mensaje;
};

class TablaPosteo : public PreciosMovilnet {
 protected:
  // Prepares the database, matches the row, takes the fingerprint, posts and compares, in that
  // order.
  void correr(const CasoPosteo& c) {
    if (c.preparar) c.preparar(*this);
    auto imp = importar(hoja({c.fila}));
    // Taken after the preparation and the matching, so a difference found later can only come from
    // the posting.
    const QString antes = huella();
    VentanaFalsa ventana;
    EXPECT_EQ(imp->Iniciar(ventana), c.confirmado) << c.nombre << ": " << mensajes_.ultima().texto.toStdString();
    if (c.mensaje) {
      EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QString::fromUtf8(c.mensaje))) << c.nombre;
    }
    if (!c.confirmado) {
      EXPECT_EQ(huella(), antes) << c.nombre;
    }
    // Picks the item whose price is to be read: the linked one if the row has a link, otherwise
    // the one named by the row's code.
    const QString item = imp->Fila(1).ItemAsociado.isEmpty() ? imp->Fila(1).CodigoItem : imp->Fila(1).ItemAsociado;
    const QVariant p = valor(QStringLiteral("SELECT Precio FROM Precios WHERE idItem = '") + item +
                             QStringLiteral("' AND idLista = 'DEF'"));
    if (c.precio) {
      EXPECT_EQ(Monto::desdeVariant(p), M(c.precio)) << c.nombre;
    } else {
      EXPECT_TRUE(p.isNull()) << c.nombre;
    }
  }
};

TEST_P(TablaPosteo, Casos) {
  // Each case changes one condition against a plain row of 1160, or asks for one rounding. The
  // refusals fall into two kinds: a missing department or a zero factor, which concern the whole
  // posting, and a missing right, which concerns the change a row would make.
  const CasoPosteo casos[] = {
      {"nuevo", {}, {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, true, "1000", "Operación realizada"},
      {"actualiza",
       [](PreciosMovilnet& t) { t.itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "900"); },
       {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, true, "1000", nullptr},
      // Within the currency's minimum: no right asked, written all the same.
      {"dentro de 0.01",
       [](PreciosMovilnet& t) {
         // The new net price is 1000, only 0.005 below this one, and the sheet's cost equals the
         // item's 100. Neither change calls for a right, so the reduced set below is enough.
         t.itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "1000.005");
         t.Permisos() = {454, 455, 456};
       },
       {"ZTE F160", "ZTE", "CDMA", "1160", "100"}, true, "1000", nullptr},
      {"clase 1",
       [](PreciosMovilnet& t) { t.itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "900", "100", 1); },
       {"ZTE F160", "ZTE", "CDMA", "1080", "800"}, true, "1000", nullptr},
      {"exento",
       [](PreciosMovilnet& t) { t.itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "900", "100", 0, true); },
       {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, true, "1160", nullptr},
      // Half to even at four decimals: 100 / 1.16 = 86.20689...
      {"redondeo", {}, {"ZTE F160", "ZTE", "CDMA", "100", "1"}, true, "86.2069", nullptr},
      {"zona libre",
       [](PreciosMovilnet& t) { t.ZonaLibre(); },
       {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, true, "1160", nullptr},
      {"sin 454", [](PreciosMovilnet& t) { t.Permisos().erase(454); },
       {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, true, nullptr, "Operación realizada con éxito: \n\nNuevos Items: 0"},
      {"sin departamento",
       [](PreciosMovilnet& t) { t.Sql("DELETE FROM Departamentos WHERE idDepartamento = 'GSM'"); },
       {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, false, nullptr, "Para proceder, debe estar registrados"},
      {"factor 0", [](PreciosMovilnet& t) { t.Sql("UPDATE Monedas SET FactorConversion = 0 WHERE idMoneda = 'USD'"); },
       {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, false, nullptr, "La moneda extranjera USD"},
      {"sube precio sin derecho",
       [](PreciosMovilnet& t) {
         // Going from 900 to 1000 is an increase. The sheet repeats the cost of 100, so nothing
         // but the price can stop this posting.
         t.itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "900");
         t.Permisos().erase(20032);
       },
       {"ZTE F160", "ZTE", "CDMA", "1160", "100"}, false, "900", "No tiene permiso para aumentar el precio"},
      {"baja costo sin derecho",
       [](PreciosMovilnet& t) {
         // The price already equals the new 1000, so the drop in cost from 900 to 800 is the only
         // change that needs a right.
         t.itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "1000", "900");
         t.Permisos().erase(552);
       },
       {"ZTE F160", "ZTE", "CDMA", "1160", "800"}, false, "1000", "No tiene permiso para reducir el costo"},
  };
  for (const CasoPosteo& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All cases share one test body, so the fixture is torn down and set up by hand to give each
    // case fresh data and the full set of rights. The last SetUp is matched by the TearDown that
    // GoogleTest runs itself.
    TearDown();
    SetUp();
    // A fatal failure inside SetUp only leaves SetUp; going on would run the case on a half-built
    // database.
    if (HasFatalFailure()) return;
    correr(c);
  }
}

// The item the row was linked to lost its key after the review opened (on
// another station): the posting matches again and creates the row instead
// of writing on that item.
TEST_P(PreciosMovilnet, ElPosteoAsociaDeNuevo) {
  itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "900");
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}}));
  ASSERT_EQ(imp->Fila(1).ItemAsociado, QStringLiteral("X"));
  // Written directly to the table, as another station would do it: the importer still holds the
  // link to X that it read before.
  sql("UPDATE Items SET MD5OrigenImportar = NULL WHERE idItem = 'X'");
  VentanaFalsa ventana;
  ASSERT_TRUE(imp->Iniciar(ventana));
  // X keeps its 900 although the row in memory pointed at it when Iniciar was called.
  EXPECT_EQ(monto("SELECT Precio FROM Precios WHERE idItem = 'X'"), M("900"));
  EXPECT_EQ(monto("SELECT Precio FROM Precios WHERE idItem = 'TZTF160'"), M("1000"));
  EXPECT_EQ(texto(QStringLiteral("SELECT idItem FROM Items WHERE MD5OrigenImportar = '") + clave("ZTE", "ZTE F160") +
                  QStringLiteral("'")),
            QStringLiteral("TZTF160"));
}

// A matching pass that fails before the posting stops it: nothing is
// written on links that could not be read again.
TEST_P(PreciosMovilnet, ReasociacionFallidaDetieneElPosteo) {
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}}));
  const int items = entero("SELECT COUNT(*) FROM Items");
  // The table is dropped after the first matching pass has succeeded, so the failure falls on the
  // pass that Iniciar runs itself.
  sql("DROP TABLE Precios");
  VentanaFalsa ventana;
  EXPECT_FALSE(imp->Iniciar(ventana));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La operación no pudo concluirse"));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Items"), items);
  // No progress text at all: the posting was stopped before its first step.
  EXPECT_TRUE(ventana.pasos.isEmpty());
}

TEST_P(PreciosMovilnet, DosFilasConElMismoCodigoNoDejanNada) {
  // This row would post without trouble. It is here so that the rollback has an update to undo
  // besides the new item.
  itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "900");
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F300", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE-F300", "ZTE", "CDMA", "1160", "800"}}));
  // The hyphen is dropped from the code, so "ZTE F300" and "ZTE-F300" both give TZTF300. The
  // matching pass lets both through, since no item has that code yet, and the clash appears only
  // while posting.
  ASSERT_EQ(imp->Fila(2).CodigoItem, imp->Fila(3).CodigoItem);
  const QString antes = huella();
  VentanaFalsa ventana;
  EXPECT_FALSE(imp->Iniciar(ventana));
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("La operación no pudo concluirse")));
  EXPECT_EQ(huella(), antes);
  // The review stays open: a new code for one row and the next try commits.
  ASSERT_TRUE(imp->AsignarNuevoItem(3, QStringLiteral("TZTF300B")));
  // The same importer is used again, which shows that a failed posting leaves it able to run once
  // more.
  EXPECT_TRUE(imp->Iniciar(ventana));
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Items WHERE idItem IN ('TZTF300', 'TZTF300B')"), 2);
}

// A station killed after each row of its posting leaves nothing behind,
// and the next posting goes through.
TEST_P(PreciosMovilnet, EstacionMuertaAMitadDelPosteo) {
  itemEnlazado(QStringLiteral("X"), clave("ZTE", "ZTE F160"), "900");
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"},
                            {"ZTE F300", "ZTE", "CDMA", "1160", "800"},
                            {"E173", "Huawei", "Modem GSM", "116", "80"}}));
  // Copies of the matched rows, so the posting class can be run directly, without the importer and
  // its second matching pass.
  QVector<typeRenglonMovilnet> filas;
  for (int n = 1; n <= imp->NumeroRenglones(); ++n) filas << imp->Fila(n);
  PosteoPreciosMovilnet::Parametros p;
  p.inventario = QStringLiteral("DEF");
  const QString antes = huella();
  // The last round stops after the third row, when every row is written but nothing has been
  // committed yet.
  for (int donde = 1; donde <= filas.size(); ++donde) {
    SCOPED_TRACE(donde);
    EstacionMatable estacion;
    // The station posts on its own connection and halts inside the progress callback, so it dies
    // with its transaction open.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      PosteoPreciosMovilnet posteo(db, p);
      posteo.Ejecutar(filas, [&](int hechos, int) {
        // The callback receives the number of rows done, which makes the stopping point exact:
        // after row 1, then 2, then 3.
        if (hechos == donde) detenerse();
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // The server has to roll back what the dead connection had written, including the update of X.
    EXPECT_EQ(huella(), antes);
  }
  // Runs on the test's own connection, so it would also fail if a killed station had left a lock
  // behind.
  PosteoPreciosMovilnet posteo(db_, p);
  ASSERT_TRUE(posteo.Ejecutar(filas)) << posteo.Motivo().toStdString();
  EXPECT_EQ(posteo.Nuevos(), 2);
  EXPECT_EQ(posteo.Actualizados(), 1);
}

// Two stations post the same new row at once: one item carries the key,
// the other station's posting is undone whole.
TEST_P(PreciosMovilnet, DosEstacionesUnItemPorClave) {
  auto imp = importar(hoja({{"ZTE F160", "ZTE", "CDMA", "1160", "800"}, {"E173", "Huawei", "Modem GSM", "116", "80"}}));
  QVector<typeRenglonMovilnet> filas;
  for (int n = 1; n <= imp->NumeroRenglones(); ++n) filas << imp->Fila(n);
  // The second station names the item otherwise: only the key can tell.
  QVector<typeRenglonMovilnet> otras = filas;
  // The first row can collide on its key alone, while the second keeps the same code and the same
  // key on both stations.
  otras[0].CodigoItem = QStringLiteral("OTROCODIGO");
  PosteoPreciosMovilnet::Parametros p;
  p.inventario = QStringLiteral("DEF");
  std::atomic<int> confirmadas{0};
  // How the two stations interleave differs from run to run, so the race is repeated.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    // Rows that refer to an item go before the item itself, which keeps the deletes valid where
    // foreign keys are enforced.
    sql("DELETE FROM Precios");
    sql("DELETE FROM ItemsUnidadesInvCapas");
    sql("DELETE FROM ItemsUnidadesInv");
    sql("DELETE FROM ItemsUnidades");
    sql("DELETE FROM Items");
    confirmadas = 0;
    EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
      // The losing station's failure is expected and must not be shown as a message.
      db.ErroresSinMostrar(true);
      PosteoPreciosMovilnet posteo(db, p);
      if (posteo.Ejecutar(i == 0 ? filas : otras)) ++confirmadas;
    });
    // Exactly one: two would mean a duplicated key, and none would mean that the stations had
    // undone each other.
    EXPECT_EQ(confirmadas.load(), 1);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE MD5OrigenImportar = '") + filas[0].ClaveOrigen +
                     QStringLiteral("'")),
              1);
    // Two items and two prices are one station's whole posting. Anything kept from the loser, such
    // as OTROCODIGO, would raise the count.
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Items"), 2);
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios"), 2);
  }
}

// ---- a workbook written here, through Procesar

TEST_P(PreciosMovilnet, UnLibroEscritoSePosteaComoSeLee) {
  itemEnlazado(QStringLiteral("X1"), clave("ZTE", "ZTE F160"), "900");
  const QString ruta = entorno_.ruta(QStringLiteral("operadora.xlsx"));
  {
    // The library counts rows and columns from 0, so row 3 here is the sheet's row 4, and columns
    // 4 and 6 are E and G.
    lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
    ASSERT_NE(libro, nullptr);
    lxw_worksheet* h = workbook_add_worksheet(libro, "Lista");
    for (lxw_row_t f = 0; f < 3; ++f) worksheet_write_string(h, f, 0, "Modelo", nullptr);
    // Row 4: amounts as a number (E) and as a text (G).
    worksheet_write_string(h, 3, 0, "ZTE F160", nullptr);
    worksheet_write_string(h, 3, 1, "ZTE", nullptr);
    worksheet_write_string(h, 3, 2, "CDMA", nullptr);
    worksheet_write_number(h, 3, 4, 1160, nullptr);
    worksheet_write_string(h, 3, 6, "800.5", nullptr);
    // Row 5: a model typed as a number, the price as a text.
    worksheet_write_number(h, 4, 0, 123, nullptr);
    worksheet_write_string(h, 4, 1, "ZTE", nullptr);
    worksheet_write_string(h, 4, 2, "GSM", nullptr);
    worksheet_write_string(h, 4, 4, "232", nullptr);
    worksheet_write_number(h, 4, 6, 12.5, nullptr);
    // Row 6 is empty: row 7 is never read.
    worksheet_write_string(h, 6, 0, "ZTE F999", nullptr);
    worksheet_write_string(h, 6, 1, "ZTE", nullptr);
    worksheet_write_string(h, 6, 2, "CDMA", nullptr);
    worksheet_write_number(h, 6, 4, 1, nullptr);
    worksheet_write_number(h, 6, 6, 1, nullptr);
    // A second sheet is never read.
    lxw_worksheet* otra = workbook_add_worksheet(libro, "Otra");
    worksheet_write_string(otra, 3, 0, "ZTE F777", nullptr);
    worksheet_write_string(otra, 3, 1, "ZTE", nullptr);
    worksheet_write_string(otra, 3, 2, "CDMA", nullptr);
    worksheet_write_number(otra, 3, 4, 1, nullptr);
    worksheet_write_number(otra, 3, 6, 1, nullptr);
    // Closing is what writes the file, so it must succeed before Procesar opens it.
    ASSERT_EQ(workbook_close(libro), LXW_NO_ERROR);
  }
  int revisiones = 0;
  // Plays the user who looks at the rows and goes on: it posts from inside the review, and its
  // result is that of Iniciar.
  RevisionImportar::Instalar([&](IClaseImportar& i) {
    ++revisiones;
    EXPECT_EQ(i.NumeroRenglones(), 2);
    EXPECT_EQ(i.NumeroAsociados(), 1);
    EXPECT_EQ(i.NumeroNuevos(), 1);
    EXPECT_EQ(i.RenglonRevision(1).codigoExistente, QStringLiteral("X1"));
    EXPECT_EQ(i.RenglonRevision(1).estado, Estado::Actualizar);
    // The model typed as the number 123 must read as "123", with no decimals, or both the code and
    // the key would change.
    EXPECT_EQ(i.RenglonRevision(2).codigoNuevo, QStringLiteral("TZT123"));
    EXPECT_EQ(i.RenglonRevision(2).estado, Estado::Agregar);
    VentanaFalsa ventana;
    return i.Iniciar(ventana);
  });
  const int antes = entero("SELECT COUNT(*) FROM Items");
  clsIE_PreciosMovilnet imp(db_);
  imp.RutaArchivo(ruta);
  mensajes_.responder(vb::OK);
  const bool mostrada = imp.Procesar();
  // Removed before the first ASSERT, which would leave the function while the installed handler
  // still referred to its locals.
  RevisionImportar::Instalar({});
  ASSERT_TRUE(mostrada) << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(revisiones, 1);
  EXPECT_EQ(imp.NuevosPosteados(), 1);
  EXPECT_EQ(imp.ActualizadosPosteados(), 1);
  EXPECT_EQ(imp.NoProcesadosPosteados(), 0);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Operación realizada con éxito: \n\nNuevos Items: 1\nPrecios "
                                                     "Actualizados: 1\nRenglones no procesados: 0"));
  EXPECT_EQ(monto("SELECT Precio FROM Precios WHERE idItem = 'X1'"), M("1000"));
  EXPECT_EQ(monto("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'X1'"), M("800.5"));
  // The price typed as text is read as an amount: 232 / 1.16 = 200.
  EXPECT_EQ(monto("SELECT Precio FROM Precios WHERE idItem = 'TZT123'"), M("200"));
  EXPECT_EQ(monto("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'TZT123'"), M("12.5"));
  // The key of a numeric model equals the one built from its text, so the next import of the same
  // list finds this item.
  EXPECT_EQ(texto("SELECT MD5OrigenImportar FROM Items WHERE idItem = 'TZT123'"), clave("ZTE", "123"));
  // Nothing past the empty row, nothing of the second sheet.
  EXPECT_EQ(entero("SELECT COUNT(*) FROM Items"), antes + 1);
}

TEST_P(PreciosMovilnet, UnaNotaEnLaUltimaColumnaNoVuelveIlegibleLaLista) {
  // More cells than a reading may hold when every column is kept; the
  // importer reads seven.
  const QString ruta = entorno_.ruta(QStringLiteral("anchas.xlsx"));
  {
    lxw_workbook* libro = workbook_new(ruta.toUtf8().constData());
    ASSERT_NE(libro, nullptr);
    lxw_worksheet* h = workbook_add_worksheet(libro, "Lista");
    // One cell at the far right makes each of the 300 rows as wide as a sheet can be, although
    // nearly all of their cells are empty. The constant counts columns from 1 and the library from
    // 0, hence the subtraction.
    for (lxw_row_t f = 0; f < 300; ++f) worksheet_write_string(h, f, HojaCalculo::kUltimaColumna - 1, "nota", nullptr);
    worksheet_write_string(h, 3, 0, "ZTE F160", nullptr);
    worksheet_write_string(h, 3, 1, "ZTE", nullptr);
    worksheet_write_string(h, 3, 2, "CDMA", nullptr);
    worksheet_write_number(h, 3, 4, 1160, nullptr);
    worksheet_write_number(h, 3, 6, 800, nullptr);
    ASSERT_EQ(workbook_close(libro), LXW_NO_ERROR);
  }
  // Shows that the sheet really is too large when read whole. If this reading succeeded, the rest
  // of the test would prove nothing.
  ASSERT_FALSE(HojaCalculo::LeerPrimeraHoja(ruta).ok);
  int revisiones = 0;
  RevisionImportar::Instalar([&](IClaseImportar& i) {
    ++revisiones;
    // The row below holds nothing but the note, so the list ends after one item.
    EXPECT_EQ(i.NumeroRenglones(), 1);
    return false;
  });
  clsIE_PreciosMovilnet imp(db_);
  imp.RutaArchivo(ruta);
  mensajes_.responder(vb::OK);
  const bool mostrada = imp.Procesar();
  RevisionImportar::Instalar({});
  EXPECT_TRUE(mostrada) << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(revisiones, 1);
}

VELMORA_EN_CADA_MOTOR(PreciosMovilnet);
// TablaPosteo is a suite of its own, so it needs its own instantiation; deriving from
// PreciosMovilnet does not run its cases on the engines.
VELMORA_EN_CADA_MOTOR(TablaPosteo);

}  // namespace

// The workbook price-list posting on each engine, under the program's daily
// login: a table of rows (update, within the currency minimum, exempt item,
// tax class 1, a principal unit other than "DEF", serial department, initial
// quantity, free zone, no right to create, foreign factor 0, missing
// department), the rights asked before the transaction, the review's rows.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "PruebaPreciosExcel.h"
#include "importar/clsIE_PreciosExcel.h"

namespace {

// Drives the importer as the program does: CargarHoja matches the rows of a sheet built in memory,
// Iniciar posts them, and UltimoPosteo gives the counts. The fixture answers the questions about
// rights and the message boxes and records them in permisos_ and mensajes_, so a test can check
// what was asked as well as what was written. Stored results are read back from the database, and
// photos of it prove that a refused or empty posting changed nothing. Other tests stop after
// loading and look only at the review's rows, or at a file that cannot be read.
class PosteoPreciosExcelPrueba : public PruebaPreciosExcel {};

// Columns: code, description, brand, department, cost, price with tax, -,
// alternate unit, multiplier, its cost, its price with tax, -, quantity.
QStringList fila(const char* codigo, const char* costo, const char* pvp, const char* departamento = "",
                 const char* marca = "", const char* alterna = "", const char* multiplicador = "",
                 const char* costoAlterna = "", const char* pvpAlterna = "", const char* cantidad = "") {
  // An empty argument becomes an empty text cell, which for an amount means that the sheet gives
  // none. The positions matter, since the reader finds each value by its column; the two QString()
  // cells keep the unused seventh and twelfth in place.
  return {QString::fromUtf8(codigo), QStringLiteral("Artículo ") + QString::fromUtf8(codigo),
          QString::fromUtf8(marca),  QString::fromUtf8(departamento),
          QString::fromUtf8(costo),  QString::fromUtf8(pvp),
          QString(),                 QString::fromUtf8(alterna),
          QString::fromUtf8(multiplicador), QString::fromUtf8(costoAlterna),
          QString::fromUtf8(pvpAlterna), QString(),
          QString::fromUtf8(cantidad)};
}

// The cases run one after another on the same database, so each uses item codes of its own and
// must undo any setting that a later case relies on.
TEST_P(PosteoPreciosExcelPrueba, TablaDeCasos) {
  using Prueba = PosteoPreciosExcelPrueba;
  // A case goes through preparar, ajustar, the posting, the common checks and then comprobar. The
  // first two may be empty.
  struct Caso {
    const char* nombre;
    std::function<void(Prueba&)> preparar;
    std::vector<QStringList> filas;
    // Changes the environment before the importer is built with it.
    std::function<void(EntornoPreciosExcel&)> ajustar;
    bool exito;
    qint32 nuevos, actualizados, noProcesados;
    std::function<void(Prueba&)> comprobar;
  };
  // The default rate is 0.12 and one USD is worth 2, so a sheet price of 134.40 is stored as 120
  // with 60 as its foreign price. Tax class 1 has another rate: 216 becomes 200, which is 8 %.
  const std::vector<Caso> casos = {
      {"update: cost and price, tax taken out, the previous prices kept",
       [](Prueba& p) { p.existente(QStringLiteral("A1"), "10", "100", 0, false, QStringLiteral("DEF"), "50"); },
       {fila("A1", "12", "134.40")},
       {},
       true, 0, 1, 0,
       [](Prueba& p) {
         // 134.40 / 1.12 = 120, and 120 / 2 = 60 in foreign currency. The 100 and 50 stored before
         // move to the previous prices.
         EXPECT_EQ(p.precio(QStringLiteral("A1")), QStringLiteral("120"));
         EXPECT_EQ(p.precio(QStringLiteral("A1"), "DEF", "PrecioAnterior"), QStringLiteral("100"));
         EXPECT_EQ(p.precio(QStringLiteral("A1"), "DEF", "Precio_Ext"), QStringLiteral("60"));
         EXPECT_EQ(p.precio(QStringLiteral("A1"), "DEF", "PrecioAnterior_Ext"), QStringLiteral("50"));
         EXPECT_EQ(p.precio(QStringLiteral("A1"), "DEF", "Exento"), QStringLiteral("0"));
         EXPECT_EQ(p.costo(QStringLiteral("A1")), QStringLiteral("12"));
         // One question per direction, before the transaction.
         EXPECT_EQ(p.permisos_, QStringList({QStringLiteral("A1 20032/550 134.4"), QStringLiteral("A1 551/552 12")}));
         // The price's date is the server's.
         EXPECT_TRUE(p.valor(QStringLiteral("SELECT FechaAjuste FROM Precios WHERE idItem = 'A1'")).toDateTime().isValid());
       }},
      {"within the currency minimum: nothing changes",
       [](Prueba& p) { p.existente(QStringLiteral("A2"), "10", "100"); },
       {fila("A2", "10.005", "112.009")},
       {},
       true, 0, 0, 1,
       [](Prueba& p) {
         // The stored price with tax is 100 x 1.12 = 112, so the sheet differs by 0.009 in price
         // and 0.005 in cost. Both are within the minimum; the row counts as not processed and no
         // right is asked.
         EXPECT_EQ(p.precio(QStringLiteral("A2")), QStringLiteral("100"));
         EXPECT_EQ(p.costo(QStringLiteral("A2")), QStringLiteral("10"));
         EXPECT_TRUE(p.permisos_.isEmpty());
       }},
      {"an exempt item's price keeps its tax-free amount",
       [](Prueba& p) { p.existente(QStringLiteral("A3"), "10", "50", 0, true); },
       {fila("A3", "", "60")},
       {},
       true, 0, 1, 0,
       [](Prueba& p) {
         // Taking the tax out would have given 53.57. The cost cell is empty, so the stored cost
         // of 10 stays.
         EXPECT_EQ(p.precio(QStringLiteral("A3")), QStringLiteral("60"));
         EXPECT_EQ(p.precio(QStringLiteral("A3"), "DEF", "Exento"), QStringLiteral("1"));
         EXPECT_EQ(p.costo(QStringLiteral("A3")), QStringLiteral("10"));
       }},
      {"tax class 1 takes out its own rate",
       [](Prueba& p) { p.existente(QStringLiteral("A4"), "10", "100", 1); },
       {fila("A4", "", "216")},
       {},
       true, 0, 1, 0,
       [](Prueba& p) { EXPECT_EQ(p.precio(QStringLiteral("A4")), QStringLiteral("200")); }},
      {"a principal unit CAJA gets the cost and price, no DEF row is made",
       [](Prueba& p) { p.existente(QStringLiteral("A5"), "20", "100", 0, false, QStringLiteral("CAJA")); },
       {fila("A5", "30", "224")},
       {},
       true, 0, 1, 0,
       [](Prueba& p) {
         // 224 / 1.12 = 200. The amounts go to whichever unit is the item's principal one, and the
         // single ItemsUnidades row shows that no unit was added.
         EXPECT_EQ(p.precio(QStringLiteral("A5"), "CAJA"), QStringLiteral("200"));
         EXPECT_EQ(p.costo(QStringLiteral("A5"), "CAJA"), QStringLiteral("30"));
         EXPECT_EQ(p.cuantos(QStringLiteral("Precios WHERE idItem = 'A5' AND idUnidad = 'DEF'")), 0);
         EXPECT_EQ(p.cuantos(QStringLiteral("ItemsUnidades WHERE idItem = 'A5'")), 1);
       }},
      {"a serial department: only the principal unit, no quantity",
       {},
       {fila("N6", "5", "11.20", "SER", "", "PAQ", "6", "28", "67.20", "5")},
       {},
       true, 1, 0, 0,
       [](Prueba& p) {
         // The department SER makes the item require serials. The row also brings PAQ and a
         // quantity of 5, and the checks below show that both are ignored while the item itself is
         // created.
         EXPECT_EQ(p.valor(QStringLiteral("SELECT RequiereSeriales FROM Items WHERE idItem = 'N6'")).toInt(), 1);
         EXPECT_EQ(p.cuantos(QStringLiteral("ItemsUnidades WHERE idItem = 'N6'")), 1);
         EXPECT_EQ(p.precio(QStringLiteral("N6")), QStringLiteral("10"));
         EXPECT_EQ(p.cuantos(QStringLiteral("Cantidades WHERE idItem = 'N6'")), 0);
         EXPECT_EQ(p.cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'N6'")), 0);
       }},
      {"a new item with brand, alternate unit and initial quantity",
       {},
       {fila("N7", "5", "11.20", "", "NUEVA", "PAQ", "6", "28", "67.20", "7")},
       {},
       true, 1, 0, 0,
       [](Prueba& p) {
         // The brand does not exist beforehand; the posting creates it along with the item.
         EXPECT_EQ(p.valor(QStringLiteral("SELECT idMarca FROM Items WHERE idItem = 'N7'")).toString(),
                   QStringLiteral("NUEVA"));
         EXPECT_EQ(p.cuantos(QStringLiteral("Marcas WHERE idMarca = 'NUEVA'")), 1);
         EXPECT_EQ(p.valor(QStringLiteral("SELECT ClaseI FROM Items WHERE idItem = 'N7'")).toInt(), 0);
         EXPECT_EQ(p.valor(QStringLiteral("SELECT Exento FROM Items WHERE idItem = 'N7'")).toInt(), 0);
         EXPECT_EQ(p.valor(QStringLiteral("SELECT MonedaExtranjera FROM Items WHERE idItem = 'N7'")).toString(),
                   QStringLiteral("USD"));
         // The abbreviation expected is the unit's code with only its first letter in capitals,
         // plus a full stop.
         EXPECT_EQ(p.valor(QStringLiteral("SELECT Abreviatura FROM Unidades WHERE idUnidad = 'PAQ'")).toString(),
                   QStringLiteral("Paq."));
         EXPECT_EQ(p.valor(QStringLiteral("SELECT Multiplicador FROM ItemsUnidades WHERE idItem = 'N7' AND idUnidad "
                                          "= 'PAQ'"))
                       .toInt(),
                   6);
         // 11.20 / 1.12 = 10, whose foreign price is 10 / 2 = 5, and 67.20 / 1.12 = 60 for PAQ.
         // Costs carry no tax and are stored as they come, 5 and 28.
         EXPECT_EQ(p.precio(QStringLiteral("N7")), QStringLiteral("10"));
         EXPECT_EQ(p.precio(QStringLiteral("N7"), "DEF", "Precio_Ext"), QStringLiteral("5"));
         EXPECT_EQ(p.precio(QStringLiteral("N7"), "PAQ"), QStringLiteral("60"));
         EXPECT_EQ(p.costo(QStringLiteral("N7")), QStringLiteral("5"));
         EXPECT_EQ(p.costo(QStringLiteral("N7"), "PAQ"), QStringLiteral("28"));
         // The initial quantity belongs to the principal unit, not to PAQ: 7 stays 7 and is not
         // multiplied by 6.
         EXPECT_EQ(p.monto(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = 'N7' AND idDeposito = "
                                          "'DEF' AND idUnidad = 'DEF' AND ItemCapaCodigo = 'DEF'")),
                   QStringLiteral("7"));
         // The quantity comes with exactly one inventory movement.
         EXPECT_EQ(p.cuantos(QStringLiteral("MovimientoInventario_A WHERE idItem = 'N7'")), 1);
       }},
      {"a free zone: the new item and its price are exempt",
       {},
       {fila("N8", "5", "11.20")},
       [](EntornoPreciosExcel& e) { e.ZonaLibre = true; },
       true, 1, 0, 0,
       [](Prueba& p) {
         // Being exempt, the item keeps the whole 11.20 as its price instead of 10.
         EXPECT_EQ(p.valor(QStringLiteral("SELECT Exento FROM Items WHERE idItem = 'N8'")).toInt(), 1);
         EXPECT_EQ(p.precio(QStringLiteral("N8")), QStringLiteral("11.2"));
         EXPECT_EQ(p.precio(QStringLiteral("N8"), "DEF", "Exento"), QStringLiteral("1"));
       }},
      {"without right 454 a new row is not processed",
       [](Prueba& p) { p.negados_ = {clsIE_PreciosExcel::kPermisoCrearItems}; },
       {fila("N9", "5", "11.20")},
       {},
       true, 0, 0, 1,
       [](Prueba& p) {
         // The lack of this right is no failure: the posting ends well and the row is counted as
         // not processed.
         EXPECT_EQ(p.cuantos(QStringLiteral("Items WHERE idItem = 'N9'")), 0);
         // The refusal would otherwise reach the new items of the following cases.
         p.negados_.clear();
       }},
      {"a foreign factor of 0 is refused before anything is written",
       [](Prueba& p) {
         // Foreign prices are the local ones divided by this factor, so with 0 they could not be
         // worked out. The sheet has an update and a new item to show that neither gets written.
         p.existente(QStringLiteral("A10"), "10", "100");
         p.sql("UPDATE Monedas SET FactorConversion = 0 WHERE idMoneda = 'USD'");
       },
       {fila("A10", "11", "200"), fila("N10", "1", "2")},
       {},
       false, 0, 0, 0,
       [](Prueba& p) {
         EXPECT_EQ(p.precio(QStringLiteral("A10")), QStringLiteral("100"));
         EXPECT_EQ(p.cuantos(QStringLiteral("Items WHERE idItem = 'N10'")), 0);
         EXPECT_TRUE(p.mensajes_.ultima().texto.contains(QStringLiteral("factor de conversión")));
         // The factor is checked before the rights, so the user is not asked for a permission that
         // would serve nothing.
         EXPECT_TRUE(p.permisos_.isEmpty());
         // Puts back the factor of 2 for the cases that follow.
         p.sql("UPDATE Monedas SET FactorConversion = 2 WHERE idMoneda = 'USD'");
       }},
      {"a missing department leaves its row out; the others post",
       [](Prueba& p) { p.existente(QStringLiteral("A11"), "10", "100"); },
       {fila("N11", "1", "2", "NOPE"), fila("A11", "", "224")},
       {},
       true, 0, 1, 1,
       [](Prueba& p) {
         // Only the row with the unknown department drops out; A11 still gets 224 / 1.12 = 200.
         EXPECT_EQ(p.cuantos(QStringLiteral("Items WHERE idItem = 'N11'")), 0);
         EXPECT_EQ(p.precio(QStringLiteral("A11")), QStringLiteral("200"));
         // The last message is the summary and the warning comes just before it. The size is
         // unsigned, so without this check the subtraction of 2 could wrap around.
         ASSERT_GE(p.mensajes_.preguntas().size(), 2u);
         const QString aviso = p.mensajes_.preguntas()[p.mensajes_.preguntas().size() - 2].texto;
         EXPECT_TRUE(aviso.startsWith(
             QStringLiteral("No se encuentra registrado el departamento NOPE en la base de datos.\nFavor registre")))
             << aviso.toStdString();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Both records would otherwise still hold the previous case's questions and messages.
    permisos_.clear();
    mensajes_.limpiar();
    // Calling an empty std::function throws, so the optional steps are tested first.
    if (c.preparar) c.preparar(*this);
    EntornoPreciosExcel e = entorno();
    if (c.ajustar) c.ajustar(e);
    clsIE_PreciosExcel importador(cdb_, e);
    // Loading must succeed even in the case that fails, because the refusal is expected from
    // Iniciar.
    ASSERT_TRUE(importador.CargarHoja(hojaDe(c.filas)));
    VentanaAnotada ventana;
    EXPECT_EQ(importador.Iniciar(ventana), c.exito) << importador.UltimoPosteo().error.toStdString();
    const auto& r = importador.UltimoPosteo();
    EXPECT_EQ(r.nuevos, c.nuevos);
    EXPECT_EQ(r.actualizados, c.actualizados);
    EXPECT_EQ(r.noProcesados, c.noProcesados);
    // Without a message there is nothing for ultima() to return, so the case stops here.
    ASSERT_FALSE(mensajes_.preguntas().empty());
    if (c.exito) {
      // The counts go in the order new, updated, not processed: the first case ends with 0, 1 and
      // 0.
      EXPECT_EQ(mensajes_.ultima().texto,
                QStringLiteral("Operación realizada con éxito: \n\nNuevos Items: %1\nPrecios Actualizados: %2\n"
                               "Renglones no procesados: %3")
                    .arg(c.nuevos)
                    .arg(c.actualizados)
                    .arg(c.noProcesados));
      // The caption showed the progress and ends as it was.
      EXPECT_TRUE(ventana.textos.contains(QStringLiteral(" - Realizando transacción (0%)")));
      // The last row's progress came from the posting's own thread.
      EXPECT_TRUE(ventana.textos.contains(QStringLiteral(" - Finalizando transacción")))
          << ventana.textos.join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(ventana.textos.last(), QString());
    }
    // Runs for failed postings too, where it checks that nothing was written.
    c.comprobar(*this);
  }
}

// Any right asked is refused here, in contrast to the case that denies a single one.
TEST_P(PosteoPreciosExcelPrueba, UnDerechoNegadoNoEscribeNada) {
  existente(QStringLiteral("B1"), "10", "100");
  existente(QStringLiteral("B2"), "10", "100");
  permitir_ = false;
  clsIE_PreciosExcel importador(cdb_, entorno());
  // B1 goes down from 112 to 50 and B2 up from 112 to 500. The only question recorded is about B2
  // although B1 comes first in the sheet: increases are asked before decreases, not in row order.
  ASSERT_TRUE(importador.CargarHoja(hojaDe({fila("B1", "", "50"), fila("B2", "", "500"), fila("N1", "1", "2")})));
  // Taken after loading and before Iniciar, so it isolates what the posting itself does.
  const QString antes = foto();
  VentanaAnotada ventana;
  EXPECT_FALSE(importador.Iniciar(ventana));
  // The first direction refused stops every question after it.
  EXPECT_EQ(permisos_, QStringList({QStringLiteral("B2 20032/550 500")}));
  EXPECT_EQ(foto(), antes);
}

// Nothing is posted in this test; the states come from loading the sheet alone.
TEST_P(PosteoPreciosExcelPrueba, AsociacionYRevision) {
  existente(QStringLiteral("C1"), "10", "100");
  existente(QStringLiteral("C2"), "10", "100");
  existente(QStringLiteral("C3"), "10", "100");
  // The item exists, but with no principal unit there is no cost or price to compare the sheet
  // with.
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('C4', 'SIN UNIDAD')");  // no principal unit in DEF
  ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("PAQ")));
  // A stored multiplier of 12 makes the sheet's 6 a conflict and its 12 a match.
  sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('C3', 'PAQ', 0, 12)");
  clsIE_PreciosExcel importador(cdb_, entorno());
  ASSERT_TRUE(importador.CargarHoja(hojaDe({
      fila("C1", "10", "112"),                            // agrees: nothing to do
      fila("c2", "11", "112"),                            // cost differs (code in any case)
      fila("C3", "", "", "", "", "PAQ", "6", "50", ""),    // its other unit has another multiplier
      fila("C3", "", "", "", "", "PAQ", "12", "50", ""),   // the same unit and multiplier
      fila("C4", "1", "2"),                               // exists without a principal unit here
      fila("NEW", "1", "2"),
      fila("NEW", "1", "3"),                              // a second row of the same new code
  })));
  EXPECT_EQ(importador.NumeroRenglones(), 7);
  EXPECT_EQ(importador.NumeroAsociados(), 2);
  // Three rows count as new although just one ends as Agregar below, so this is not the number of
  // items that would be created.
  EXPECT_EQ(importador.NumeroNuevos(), 3);
  // Costs and prices are compared only for being empty or not; the amounts written in the table
  // tell which rows show one.
  struct Esperado {
    IClaseImportar::Estado estado;
    const char* existente;
    bool libre;
    const char* costo;
    const char* pvp;
    const char* dif;
  };
  using E = IClaseImportar::Estado;
  // Row 2 shows a cost because 11 differs from 10, but no price because 112 is the stored 100 with
  // its tax. Of the two NEW rows the first is to be added and the second is left out, so a code is
  // not created twice.
  const Esperado esperados[] = {
      {E::NoProcesar, "", false, "", "", ""},    {E::Actualizar, "C2", false, "11,00", "", ""},
      {E::NoProcesar, "", false, "", "", ""},    {E::Actualizar, "C3", false, "", "", ""},
      {E::NoProcesar, "", false, "1,00", "2,00", ""}, {E::Agregar, "", true, "1,00", "2,00", ""},
      {E::NoProcesar, "", true, "1,00", "3,00", ""},
  };
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const auto r = importador.RenglonRevision(n);
    // Row numbers start at 1 and the table at 0.
    const Esperado& x = esperados[n - 1];
    EXPECT_EQ(r.numero, n);
    EXPECT_EQ(r.estado, x.estado);
    EXPECT_EQ(r.codigoExistente, QString::fromLatin1(x.existente));
    EXPECT_EQ(r.libre, x.libre);
    EXPECT_EQ(r.costo.isEmpty(), QString::fromLatin1(x.costo).isEmpty()) << r.costo.toStdString();
    EXPECT_EQ(r.pvp.isEmpty(), QString::fromLatin1(x.pvp).isEmpty()) << r.pvp.toStdString();
  }
  // A number outside 1 to 7 gives a row numbered 0 rather than an error.
  EXPECT_EQ(importador.RenglonRevision(0).numero, 0);
  EXPECT_EQ(importador.RenglonRevision(8).numero, 0);
  // Starting at true, a false seen afterwards must have been set by the call.
  bool a = true, q = true, c = true;
  // A row matched with an item allows only the second option, and a new row the first and third.
  // Row 9 does not exist and allows none.
  importador.DeterminarAtributosMenu(2, a, q, c);
  EXPECT_FALSE(a);
  EXPECT_TRUE(q);
  EXPECT_FALSE(c);
  importador.DeterminarAtributosMenu(6, a, q, c);
  EXPECT_TRUE(a);
  EXPECT_FALSE(q);
  EXPECT_TRUE(c);
  importador.DeterminarAtributosMenu(9, a, q, c);
  EXPECT_FALSE(a || q || c);
  // The importer turns down both manual changes: another item for a matched row and another code
  // for a new one.
  EXPECT_FALSE(importador.AsignarItem(2, QStringLiteral("C1")));
  EXPECT_FALSE(importador.AsignarNuevoItem(6, QStringLiteral("OTRO")));
  // The price difference shows only outside the currency minimum.
  clsIE_PreciosExcel otro(cdb_, entorno());
  // Against the stored 112, 120 is 8 away and shows a difference, while 112.005 is only 0.005 away
  // and shows none.
  ASSERT_TRUE(otro.CargarHoja(hojaDe({fila("C1", "", "120"), fila("C2", "", "112.005")})));
  EXPECT_FALSE(otro.RenglonRevision(1).diferencia.isEmpty());
  EXPECT_TRUE(otro.RenglonRevision(2).diferencia.isEmpty());
  EXPECT_EQ(otro.RenglonRevision(2).estado, E::NoProcesar);
}

// The first row repeats what is stored, since 100 x 1.12 = 112, and the second gives no amount at
// all.
TEST_P(PosteoPreciosExcelPrueba, UnaHojaSinCambiosConfirmaVacia) {
  existente(QStringLiteral("D1"), "10", "100");
  clsIE_PreciosExcel importador(cdb_, entorno());
  ASSERT_TRUE(importador.CargarHoja(hojaDe({fila("D1", "10", "112"), fila("D1", "", "")})));
  const QString antes = foto();
  VentanaAnotada ventana;
  // Having nothing to write is a success, with both rows reported as not processed.
  EXPECT_TRUE(importador.Iniciar(ventana));
  EXPECT_EQ(importador.UltimoPosteo().noProcesados, 2);
  EXPECT_EQ(foto(), antes);
}

// Covers two ways of not getting a sheet: with no file chosen Procesar returns false silently, and
// with an unreadable one it tells the user.
TEST_P(PosteoPreciosExcelPrueba, UnArchivoIlegibleNoAbreLaRevision) {
  clsIE_PreciosExcel importador(cdb_, entorno());
  EXPECT_FALSE(importador.Procesar());  // no file chosen
  EXPECT_TRUE(mensajes_.preguntas().empty());
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("lista.xlsx"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("no es un libro");
  // Closing flushes the text to disk, so that Procesar finds it there when it opens the path.
  f.close();
  importador.RutaArchivo(ruta);
  EXPECT_FALSE(importador.Procesar());
  // Exactly one message, so the same problem is not reported twice.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("El archivo tiene el formato incorrecto o bien está dañado"));
  // The failed load leaves no rows behind for a review.
  EXPECT_EQ(importador.NumeroRenglones(), 0);
}

VELMORA_EN_CADA_MOTOR(PosteoPreciosExcelPrueba);
}  // namespace

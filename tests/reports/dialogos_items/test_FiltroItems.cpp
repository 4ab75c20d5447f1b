/*
 * Exercises the items filter as plain data, opening no window and running no query. The tests set
 * fields of FiltroItems and compare what it derives from them: the free-report flag, the
 * descriptor text and the positional arrays exchanged with a caller. The last two tests cover the
 * ordering of a code range and the SELECT texts that fill the lists. Most tests walk a table and
 * build their inputs anew for each row, so rows share no state and can be reordered.
 */
#include <gtest/gtest.h>

#include <functional>

#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/ListasFiltroItems.h"
#include "dialogs/RangoCodigos.h"

namespace {

using F = FiltroItems;
using Cambio = std::function<void(F&)>;

// Position 1 is enough for the cases below to count as a real choice. The text is decoded as UTF-8
// so that accented names would survive.
F::Eleccion elegida(const char* texto, int indice = 1) { return {indice, QString::fromUtf8(texto)}; }

// A report is free when nothing narrows its items. Order, quantities and grouping only change the
// presentation, so they keep it free; asking for serialized items narrows it only while
// habilitarBotonSeriales is also set.
TEST(FiltroItems, QueRestringeYQueNo) {
  struct Caso {
    const char* nombre;
    Cambio cambio;
    bool libre;
  };
  const Caso casos[] = {
      {"los valores iniciales", [](F&) {}, true},
      {"solo un orden", [](F& f) { f.ordenar = 3; }, true},
      {"sin cantidades ni agrupar", [](F& f) { f.mostrarCantidad = false; f.agruparPorDepositos = true; }, true},
      {"serializados sin seriales ofrecidos", [](F& f) { f.soloSerializados = true; }, true},
      {"serializados ofrecidos", [](F& f) { f.soloSerializados = true; f.habilitarBotonSeriales = true; }, false},
      {"un depósito", [](F& f) { f.deposito = elegida("D1"); }, false},
      {"una marca", [](F& f) { f.marca = elegida("M1"); }, false},
      {"una clase", [](F& f) { f.clase = elegida("C1"); }, false},
      {"un departamento", [](F& f) { f.departamento = elegida("DP"); }, false},
      {"un proveedor", [](F& f) { f.proveedor = elegida("P1"); }, false},
      {"una existencia", [](F& f) { f.existencia = 2; }, false},
      {"la pertenencia", [](F& f) { f.inventariar = 1; }, false},
      {"sin cantidad cero", [](F& f) { f.incluirCantidadCero = false; }, false},
      {"solo activos", [](F& f) { f.soloActivos = true; }, false},
      {"solo exentos", [](F& f) { f.soloExento = true; }, false},
      {"desde un código", [](F& f) { f.desde = "B"; f.desdeEsPrimero = false; }, false},
      {"hasta un código", [](F& f) { f.hasta = "B"; f.hastaEsUltimo = false; }, false},
  };
  for (const Caso& c : casos) {
    F f;
    c.cambio(f);
    EXPECT_EQ(f.ReporteLibre(), c.libre) << c.nombre;
    if (c.libre) {
      // A free report gets this fixed text without the ". " ending, and a chosen order is not
      // mentioned in it.
      EXPECT_EQ(f.Descriptor("|", ". "), "(Todos los elementos)") << c.nombre;
    }
  }
}

// Each active restriction gives one part. The parts are joined with the separator and the ending
// is added once, after the last part.
TEST(FiltroItems, DescriptorPorPartesEnSuOrden) {
  struct Caso {
    const char* nombre;
    Cambio cambio;
    const char* descriptor;
  };
  const Caso casos[] = {
      {"cantidad cero", [](F& f) { f.incluirCantidadCero = false; }, "No se incluyen Items con cantidad Cero. "},
      {"rango completo",
       [](F& f) {
         // A bound takes effect only when its flag is cleared as well, because a code that is
         // still the first or last of its list limits nothing.
         f.desde = "A2";
         f.desdeEsPrimero = false;
         f.hasta = "Z9";
         f.hastaEsUltimo = false;
       },
       "Código desde A2 hasta Z9. "},
      {"solo hasta", [](F& f) { f.hasta = "Z9"; f.hastaEsUltimo = false; }, "Código hasta Z9. "},
      {"la clase gana al departamento",
       [](F& f) {
         // With both chosen only the class is described, even though the department is set later
         // and at a higher position.
         f.clase = elegida("CL");
         f.departamento = elegida("DP", 2);
       },
       "Clase: CL. "},
      {"departamento", [](F& f) { f.departamento = elegida("DP"); }, "Departamento: DP. "},
      {"grupo con su prefijo", [](F& f) { f.deposito = elegida("GR: NORTE", 4); }, "Depósito: GR: NORTE. "},
      {"existencias", [](F& f) { f.existencia = 3; }, "Existencia por debajo del Mínimo 2. "},
      {"todas las partes",
       [](F& f) {
         // The assignments deliberately follow another order than the expected text, which shows
         // that the sequence of parts is fixed by Descriptor. Only the lower bound is released
         // here, hence "desde A2" with no "hasta".
         f.soloExento = true;
         f.ordenar = 4;
         f.desde = "A2";
         f.desdeEsPrimero = false;
         f.marca = elegida("M'1");
         f.deposito = elegida("D1");
         f.proveedor = elegida("P1");
         f.existencia = 1;
         f.inventariar = 2;
         f.incluirCantidadCero = false;
         f.soloActivos = true;
         // The descriptor names this part although habilitarBotonSeriales keeps its initial value,
         // unlike ReporteLibre, which needs both flags.
         f.soloSerializados = true;
       },
       "Solo artículos exento de impuesto|Ordenar por: Descripción|Código desde A2|Marca: M'1|Depósito: D1|"
       "Proveedor: P1|Existencia por encima del máximo.|Items que no pertenecen a Inventario|"
       "No se incluyen Items con cantidad Cero|Se muestran solamente Items activos|Sólo Items Serializados. "},
  };
  for (const Caso& c : casos) {
    F f;
    c.cambio(f);
    // Only the case with several parts can show the separator. It is picked by the case name, so
    // renaming that row means changing this line too.
    const QString separador = QString::fromUtf8(c.nombre) == "todas las partes" ? "|" : "\r\n";
    EXPECT_EQ(f.Descriptor(separador, ". "), QString::fromUtf8(c.descriptor)) << c.nombre;
  }
}

TEST(FiltroItems, ValoresDeLasListasEnSusPosiciones) {
  F f;
  // Positions, from 0: order, from, to, warehouse, brand, department, supplier, stock level,
  // class. Unset entries are empty except the order, "0", and the stock level, "(Todas)".
  EXPECT_EQ(f.ValoresListas(), (QStringList{"0", "", "", "", "", "", "", "(Todas)", ""}));
  f.ordenar = 2;
  f.desde = "A2";
  f.desdeEsPrimero = false;
  f.hasta = "Z9";  // still the last code: no bound
  // The value list carries the group's bare name, "GR: NORTE" becoming "NORTE", while the
  // descriptor keeps the prefix. EsGrupoDeposito is what tells a group from a warehouse of the
  // same name.
  f.deposito = elegida("GR: NORTE", 3);
  f.marca = elegida("M1");
  f.clase = elegida("CL");
  // The class set above wins again, so position 5 stays empty and "CL" appears at position 8.
  f.departamento = elegida("DP");
  f.proveedor = elegida("P1");
  f.existencia = 4;
  EXPECT_EQ(f.ValoresListas(),
            (QStringList{"2", "A2", "", "NORTE", "M1", "", "P1", "Entre el Minimo 1 y el Minimo 2", "CL"}));
  QString grupo;
  EXPECT_TRUE(f.EsGrupoDeposito(&grupo));
  EXPECT_EQ(grupo, "NORTE");
  const F::Respuesta r = f.Respuestas();
  EXPECT_TRUE(r.esGrupo);
  EXPECT_FALSE(r.reporteLibre);
  EXPECT_TRUE(r.condicionFiltro.contains("\r\nDepósito: GR: NORTE\r\nProveedor: P1\r\n")) << r.condicionFiltro.toStdString();
  // The prefix is the whole "GR: " with colon and blank; a warehouse that merely begins with GR is
  // no group and keeps its full name. The output pointer may be omitted.
  f.deposito = elegida("GRANDE");
  EXPECT_FALSE(f.EsGrupoDeposito());
  EXPECT_EQ(f.ValoresListas().at(F::kDeposito), "GRANDE");
}

TEST(FiltroItems, LasCasillasDeSerialesSiguenAAgrupar) {
  struct Caso {
    bool habilitar, agrupar, marcada;
    F::EstadoSeriales esperado;
  };
  const Caso casos[] = {
      {true, true, false, {true, true, true}},
      {true, true, true, {true, true, true}},
      // Unchecking the grouping only disables "Mostrar Seriales".
      {true, false, true, {false, true, true}},
      {false, true, false, {false, false, false}},
      {false, false, false, {false, false, false}},
  };
  for (const Caso& c : casos) {
    const F::EstadoSeriales e = F::Seriales(c.habilitar, c.agrupar, c.marcada);
    EXPECT_EQ(e.mostrarHabilitado, c.esperado.mostrarHabilitado) << c.habilitar << c.agrupar << c.marcada;
    EXPECT_EQ(e.mostrarMarcado, c.esperado.mostrarMarcado) << c.habilitar << c.agrupar << c.marcada;
    EXPECT_EQ(e.soloHabilitado, c.esperado.soloHabilitado) << c.habilitar << c.agrupar << c.marcada;
  }
}

TEST(FiltroItems, CasillasDelLlamadorYArreglosIniciales) {
  F f;
  // The third box, false, excludes zero quantities and the fourth, true, keeps active items only.
  // The first two add nothing to the descriptor.
  f.AplicarChk({false, true, false, true});
  EXPECT_EQ(f.ValoresChk(), (QList<bool>{false, true, false, true}));
  const F::Respuesta r = f.Respuestas();
  EXPECT_FALSE(r.reporteLibre);
  EXPECT_EQ(r.condicionFiltro,
            "No se incluyen Items con cantidad Cero\r\nSe muestran solamente Items activos. ");
  // A short array leaves the other boxes as they were.
  F g;
  g.AplicarChk({false});
  EXPECT_EQ(g.ValoresChk(), (QList<bool>{false, false, true, false}));

  // The arrays start with wrong sizes and contents to show that they are replaced, not extended.
  // The expected lists need parentheses: QList<bool>(9, true) is nine trues, whereas braces would
  // make a list of two.
  QList<bool> hl{false}, hc, vc;
  QStringList vl{"x"};
  F::ArreglosIniciales(hl, vl, hc, vc);
  EXPECT_EQ(hl, QList<bool>(9, true));
  EXPECT_EQ(vl, QStringList(9));
  EXPECT_EQ(hc, QList<bool>(4, true));
  EXPECT_EQ(vc, QList<bool>(4, true));
}

TEST(RangoCodigos, ElDesdeNuncaQuedaDespuesDelHasta) {
  struct Caso {
    const char* desde;
    const char* hasta;
    bool cambia;
  };
  // The comparison is textual, so "10" precedes "9". It ignores case: "a" stays before "B",
  // although its character code is higher. Outer blanks are ignored too, which makes " C " come
  // after "B". An empty end is an open bound and never causes a swap.
  const Caso casos[] = {
      {"B", "A", true},   {"A", "B", false}, {"A", "A", false}, {"b", "A", true},
      {"a", "B", false},  {"abc", "ABC", false}, {"10", "9", false}, {"Z", "", false},
      {"", "A", false},   {" C ", "B", true},
  };
  for (const Caso& c : casos) {
    QString d = QString::fromUtf8(c.desde), h = QString::fromUtf8(c.hasta);
    EXPECT_EQ(RangoCodigos::Ordenar(d, h), c.cambia) << c.desde << "/" << c.hasta;
    if (c.cambia) {
      // The swap exchanges the original texts, so " C " arrives in the other end with its blanks
      // intact.
      EXPECT_EQ(d, QString::fromUtf8(c.hasta));
      EXPECT_EQ(h, QString::fromUtf8(c.desde));
    } else {
      EXPECT_EQ(d, QString::fromUtf8(c.desde));
    }
  }
}

TEST(ListasFiltroItems, ConsultasConLiteralesDelDialecto) {
  for (const auto sintaxis : {esSQL_SQLite, esSQL_MySQL}) {
    // Expected literals come from the same engine object, so these checks fix where a literal is
    // placed in each dialect, not how Strg escapes it.
    const clsSQLSyntaxEngine s(sintaxis);
    SCOPED_TRACE(int(sintaxis));
    EXPECT_EQ(ListasFiltroItems::ConsultaDepositos(s, "I'1"),
              "SELECT idDeposito FROM Depositos WHERE Inv=" + s.Strg("I'1") + " AND Tipo=0");
    // An empty inventory becomes a comparison with Null, which is true for no row, so the supplier
    // list comes back empty instead of showing every inventory.
    EXPECT_EQ(ListasFiltroItems::ConsultaProveedores(s, ""),
              "SELECT DISTINCT idProveedor FROM ProveedoresItem WHERE Inv = Null");
    EXPECT_TRUE(ListasFiltroItems::ConsultaGrupos(s, "I1").contains(" G FROM GruposDepositos WHERE Inv = " +
                                                                     s.Strg("I1") + " ORDER BY idGrupo"));
    const QString base = "SELECT idItem FROM Items WHERE Oculto = " + s.sFalse();
    struct Caso {
      const char *clase, *depto, *marca;
      QString esperado;
    };
    // Empty arguments add no condition. In the last row the class replaces the department: "D1"
    // disappears and a subquery admits every department of class "C1". The double blank before AND
    // belongs to the expected text.
    const Caso casos[] = {
        {"", "", "", base},
        {"", "D'1", "", base + " AND idDepartamento = " + s.Strg("D'1")},
        {"C1", "D1", "M1",
         base + " AND idDepartamento IN ( SELECT idDepartamento FROM Departamentos WHERE ClaseDepartamento = " +
             s.Strg("C1") + " )  AND idMarca = " + s.Strg("M1")},
    };
    for (const Caso& c : casos) EXPECT_EQ(ListasFiltroItems::ConsultaRango(s, c.clase, c.depto, c.marca), c.esperado);
  }
}

}  // namespace

// Repeating a line, its principal variants, the options summary of a
// composite line, a component as a line, and descriptions typed with ";".
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "ServiciosFalsos.h"
#include "lineas/clsRenglonFactura.h"
#include "almacen/ResumenVariantes.h"
#include "restaurante/CopiasRenglones.h"
#include "lineas/DescripcionesMultilinea.h"

namespace {

// Checks what a sale line keeps and loses when it is repeated, given other principal variants,
// summarised by its options, turned into a line for one component, or split at its semicolons.
// Most of the tests start from pizza(), a line that carries the marks of a stored and sent dish,
// and add it through agregar() to a clsRenglonFactura, whose lines are numbered from one. Messages
// and dialogs are scripted by objects that live for one case, so answers do not carry over to the
// next.
Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

ComponenteCompuesto componente(const char* item, const char* cant, const char* opcion) {
  ComponenteCompuesto c;
  c.idItem = QString::fromLatin1(item);
  c.Cant = m(cant);
  c.Opcion = QString::fromLatin1(opcion);
  // Cost and layer code are the same on each component, so a component's own line can be checked
  // for both.
  c.CostoUnitario = m("1.25");
  c.ItemCapaCodigo = QStringLiteral("L7");
  return c;
}

// A pizza already stored and sent to the kitchen, with variants and options.
LineaVenta pizza() {
  LineaVenta l;
  l.idItem = QStringLiteral("PIZZA");
  l.Descripcion = QStringLiteral("Pizza");
  l.idDeposito = QStringLiteral("COCINA");
  l.Cant = m("1");
  l.PrecioUnitario = m("12");
  // Totals come after quantity and price are set: 1 x 12 gives the net total of 12 that the copy
  // is compared with.
  l.CalcularTotales();
  // The key, the ticket and the two protection flags below are what a copy must lose; the
  // variants, Comandera and components after them are what it must keep.
  l.idMovimientoInventario = 41;
  l.idComanda = QStringLiteral("9");
  l.SoloLectura = true;
  l.RenglonProtegido = true;
  l.Variante.Agregar(QStringLiteral("SIN CEBOLLA"));
  l.Comandera.Agregar(QStringLiteral("HORNO"));
  // MASA has an empty option, so it must not show up in the options summary.
  l.Componentes = {componente("MASA", "1", ""), componente("PEP", "2", "Pepperoni"), componente("QUE", "1", "Queso")};
  return l;
}

// Returns the line's number in the collection, counted from one.
qint32 agregar(clsRenglonFactura& r, const LineaVenta& l) {
  bool condensar = false;
  return r.AgregarLinea(l, condensar);
}

}  // namespace

TEST(CopiasRenglones, WhatARepeatedLineIs) {
  // preparar changes a fresh pizza before it is added; quitada then removes the line through the
  // collection, so the removal marks are the ones MarcarQuitado sets.
  struct Caso {
    const char* nombre;
    void (*preparar)(LineaVenta&);
    bool quitada;
    bool copiable;
  };
  const Caso casos[] = {
      {"a stored line sent to the kitchen", [](LineaVenta&) {}, false, true},
      {"a removed line", [](LineaVenta& l) { l.idComandaAnulacion = QStringLiteral("10"); }, true, true},
      // Its copy would bill the same instalment or service twice.
      {"an instalment of a service order", [](LineaVenta& l) { l.InfoCuota.idOrden = 5; l.InfoCuota.idCuota = 1; }, false,
       false},
      {"a whole service-order line", [](LineaVenta& l) { l.InfoCuota.idOrden = 5; }, false, false},
      {"a line with its own service line", [](LineaVenta& l) { l.IndiceServicio = 1; }, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MensajesGuionados mensajes;
    clsRenglonFactura r;
    LineaVenta origen = pizza();
    c.preparar(origen);
    agregar(r, origen);
    if (c.quitada) r.MarcarQuitado(1, QStringLiteral("ANA"), QStringLiteral("CAJA1"), {});
    // Starts at -1 so that the 0 expected on a refusal must have been written by the call.
    qint32 nuevo = -1;
    EXPECT_EQ(CopiasRenglones::DuplicarRenglon(r, 1, nuevo), c.copiable);
    if (!c.copiable) {
      EXPECT_EQ(nuevo, 0);
      EXPECT_EQ(r.Renglones(), 1);
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, CopiasRenglones::MensajeNoDuplicable());
      continue;
    }
    ASSERT_EQ(nuevo, 2);
    EXPECT_TRUE(mensajes.preguntas().empty());
    const LineaVenta& copia = r.Linea(2);
    // A new line: it is stored and goes to the kitchen at the next save.
    EXPECT_EQ(copia.idMovimientoInventario, 0);
    EXPECT_TRUE(copia.idComanda.isEmpty());
    EXPECT_TRUE(copia.idComandaAnulacion.isEmpty());
    EXPECT_FALSE(copia.Quitado);
    EXPECT_TRUE(copia.QuitadoPor.isEmpty());
    EXPECT_FALSE(copia.SoloLectura);
    EXPECT_FALSE(copia.RenglonProtegido);
    // What the dish is stays.
    EXPECT_EQ(copia.Variante, origen.Variante);
    EXPECT_EQ(copia.Comandera, origen.Comandera);
    ASSERT_EQ(copia.Componentes.size(), 3u);
    EXPECT_EQ(copia.Componentes[1].Opcion, "Pepperoni");
    EXPECT_EQ(copia.PrecioTotalNeto, m("12"));
    // The copy counts: an equal line is never merged into it or it into one.
    EXPECT_EQ(r.RenglonesNoQuitados(), c.quitada ? 1 : 2);
  }
}

TEST(CopiasRenglones, PrincipalVariants) {
  using E = IDialogosVenta::EleccionVariante;
  struct Caso {
    E eleccion;
    bool resultado;
    QStringList queda;
  };
  // Cancelado and SinOpciones both keep the old variants but differ in the result: having no
  // options counts as success, a cancel does not.
  const Caso casos[] = {
      {E::Aceptado, true, {QStringLiteral("BIEN COCIDO"), QStringLiteral("SIN SAL")}},
      {E::Cancelado, false, {QStringLiteral("SIN CEBOLLA")}},
      {E::SinOpciones, true, {QStringLiteral("SIN CEBOLLA")}},
      {E::NoPreparado, false, {QStringLiteral("SIN CEBOLLA")}},
  };
  for (const Caso& c : casos) {
    Instalado<IDialogosVenta, DialogosFalsos> dialogos;
    dialogos->variante = c.eleccion;
    dialogos->variantes = {QStringLiteral("BIEN COCIDO"), QStringLiteral("SIN SAL")};
    clsRenglonFactura r;
    agregar(r, pizza());
    EXPECT_EQ(CopiasRenglones::CambiarVariantePrincipal(r, 1, QStringLiteral("SALON")), c.resultado);
    EXPECT_EQ(r.Linea(1).Variante.Lista, c.queda);
    // Cantidad must follow the list: 2 after the accepted choice, 1 otherwise.
    EXPECT_EQ(r.Linea(1).Variante.Cantidad, c.queda.size());
  }
}

TEST(CopiasRenglones, OptionsSummaryAndComponentLines) {
  clsRenglonFactura r;
  agregar(r, pizza());
  // MASA is skipped for its empty option; PEP gives " 2 Pepperoni" and QUE " 1 Queso", each with
  // its leading blank.
  EXPECT_EQ(ResumenVariantes::Opciones(r.Linea(1), false), " 2 Pepperoni 1 Queso");
  // The short form drops the blank after the quantity and cuts the option to four letters, so
  // Pepperoni becomes Pepp.
  EXPECT_EQ(ResumenVariantes::Opciones(r.Linea(1), true), " 2Pepp 1Ques");

  // Components are numbered from one here, so 2 is PEP, which is Componentes[1].
  const LineaVenta c = CopiasRenglones::ArmarLineaComponente(r.Linea(1), 2);
  EXPECT_EQ(c.idItem, "PEP");
  EXPECT_EQ(c.Cant, m("2"));
  // The deposit comes from the pizza, while item, quantity, cost and layer code come from the
  // component.
  EXPECT_EQ(c.idDeposito, "COCINA");
  EXPECT_EQ(c.idUnidad, "DEF");
  EXPECT_EQ(c.CostoUnitario, m("1.25"));
  EXPECT_EQ(c.ItemCapaCodigo, "L7");
  // The component's line must not take over the pizza's key 41, or it would pass for the row
  // already stored.
  EXPECT_EQ(c.idMovimientoInventario, 0);
  EXPECT_TRUE(c.Componentes.empty());
}

TEST(CopiasRenglones, DescriptionsTypedWithSemicolons) {
  struct Caso {
    const char* descripcion;
    bool personal;
    bool quitada;
    const char* queda;
    bool personalDespues;
  };
  // The first case is cut at each semicolon, loses the blank before Pollo and is joined with line
  // breaks. It ends marked as personal, the mark that keeps the second case's text as it is.
  const Caso casos[] = {
      {"Sopa; Pollo;Arroz", false, false, "Sopa\r\nPollo\r\nArroz", true},
      {"Sopa; Pollo", true, false, "Sopa; Pollo", true},  // typed by the user: left alone
      {"Sopa; Pollo", false, true, "Sopa; Pollo", false},  // removed
      {"Sopa", false, false, "Sopa", false},
  };
  clsRenglonFactura r;
  for (const Caso& c : casos) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(c.descripcion);  // never merged with another
    l.Descripcion = QString::fromLatin1(c.descripcion);
    l.TieneDescripcionPersonal = c.personal;
    l.Cant = m("1");
    const qint32 i = agregar(r, l);
    if (c.quitada) r.MarcarQuitado(i, {}, {}, {});
  }
  // Never opened here; the call must succeed with it for lines that were given no stored key.
  clsDB sinBase;
  QString razon;
  EXPECT_TRUE(DescripcionesMultilinea::Acomodar(r, sinBase, razon));
  for (qint32 i = 1; i <= r.Renglones(); ++i) {
    const Caso& c = casos[i - 1];
    SCOPED_TRACE(c.descripcion);
    EXPECT_EQ(r.Linea(i).Descripcion, QString::fromLatin1(c.queda));
    EXPECT_EQ(r.Linea(i).TieneDescripcionPersonal, c.personalDespues);
  }
  EXPECT_FALSE(CopiasRenglones::RenglonEsSoloLectura(r, 1));
  r.LineaEditable(1).SoloLectura = true;
  EXPECT_TRUE(CopiasRenglones::RenglonEsSoloLectura(r, 1));
}

// The goods window's control states worked out from its state: the intro,
// a new document before and after its first line, a line being edited,
// stored documents (posted, annulled, a saved order), drafts, exits that
// release serials, web orders and import mode.
#include <gtest/gtest.h>

#include <functional>

#include "mercancia/ui/EstadoFichaMercancia.h"

namespace {

using C = EstadoFichaMercancia::Condiciones;
using E = EstadoFichaMercancia;

// The empty state: every field keeps the default that Condiciones gives it, and the other builders
// start from those same defaults. The cases lean on them. Exits are made by setting Entrada to
// false, and PermitirEdicion and PermisoValidarRecepcion are set only to take them away, so
// changing one of these defaults alters cases that never mention the field.
C intro() { return C{}; }
// A document being composed with no lines yet. Rights, web mode and import mode stay at their
// defaults, so a case that needs one switches it on in its own copy.
C nuevo() {
  C c;
  c.Campos = true;
  // Together with Campos this sets a new document apart from a stored one, since guardado() sets
  // Campos too but leaves Componiendo alone.
  c.Componiendo = true;
  return c;
}
// Differs from nuevo() in one field, so a pair of cases over the two shows what the first line
// changes: the currency goes from free to locked, and validating from refused to allowed.
C conLinea() {
  C c = nuevo();
  c.ConRenglones = true;
  return c;
}
// Built from the defaults and not from nuevo(), because Componiendo must stay unset. It stands for
// a posted entry; cases turn it into an exit, an annulled document or a saved order by changing
// fields afterwards.
C guardado() {
  C c;
  c.Campos = true;
  // With lines present, a refusal to validate cannot come from an empty document. conLinea() has
  // lines as well and does validate.
  c.ConRenglones = true;
  // Setting this back to false gives the saved order, which can still be validated and whose
  // button reads &Validar.
  c.Realizado = true;
  return c;
}

// One row of the table. The state is held as a function, not a value, so a plain builder and a
// lambda that adjusts one fit the same field, and each run gets a fresh state that no other case
// has touched.
struct Caso {
  const char* nombre;
  std::function<C()> condiciones;
  // How the flags are joined must match esperado. Rules expected true join theirs with &&, so each
  // flag has to hold; rules expected false join theirs with ||, so a single wrong flag makes the
  // case fail. With && and false, one flag being off would hide mistakes in the others.
  std::function<bool(const E&)> regla;
  bool esperado;
};

// Neighbouring rows often add one condition at a time to show which one wins. For the discount
// box, an editable line alone leaves it locked, adding PermisoDescuento opens it, and adding
// ModoImportado on top locks it again, so import mode outweighs the right.
const Caso kCasos[] = {
    {"intro shows the intro and the code box", intro, [](const E& e) { return e.IntroVisible && e.CodigoHabilitado; }, true},
    {"intro hides the fields", intro, [](const E& e) { return e.CamposVisibles || e.PanelLineaVisible || e.PanelInformacionVisible; }, false},
    {"intro offers the download only when receiving",
     [] { C c = intro(); c.RecepcionWeb = true; return c; }, [](const E& e) { return e.DescargarWebVisible; }, true},
    {"intro without reception hides the download", intro, [](const E& e) { return e.DescargarWebVisible; }, false},
    {"a shown document hides the download",
     [] { C c = nuevo(); c.RecepcionWeb = true; return c; }, [](const E& e) { return e.DescargarWebVisible; }, false},
    {"new document: code box disabled", nuevo, [](const E& e) { return e.CodigoHabilitado; }, false},
    {"new document: line panel, not information", nuevo,
     [](const E& e) { return e.PanelLineaVisible && !e.PanelInformacionVisible; }, true},
    {"new document without a line being edited hides the strip", nuevo,
     [](const E& e) { return e.EdicionLineaVisible || e.AgregarHabilitado || e.CantidadHabilitada; }, false},
    {"new document without lines cannot be validated", nuevo, [](const E& e) { return e.ValidarHabilitado; }, false},
    {"new document with a line can be validated", conLinea,
     [](const E& e) { return e.ValidarHabilitado && e.SubTotalHabilitado && e.SerialesHabilitado; }, true},
    {"new document: no printing while composing", conLinea, [](const E& e) { return e.EmitirHabilitado; }, false},
    {"new document: dates and item enabled", nuevo,
     [](const E& e) { return e.FechasHabilitadas && e.ItemHabilitado && e.QuitarHabilitado; }, true},
    {"new document: numbers hidden", nuevo, [](const E& e) { return e.CorrelativosVisibles; }, false},
    {"new document: rate shown", nuevo, [](const E& e) { return e.TasaVisible; }, true},
    {"currency and origin free before the first line", nuevo,
     [](const E& e) { return e.DivisaHabilitada && !e.ProcedenciaBloqueada && e.PuntoDestinoHabilitado; }, true},
    {"currency and origin locked once there are lines", conLinea,
     [](const E& e) { return e.DivisaHabilitada || !e.ProcedenciaBloqueada || e.PuntoDestinoHabilitado; }, false},
    {"origin hidden while composing without imports", nuevo, [](const E& e) { return e.ProcedenciaVisible; }, false},
    {"origin shown while composing on an import workstation",
     [] { C c = nuevo(); c.EstacionImportacion = true; return c; }, [](const E& e) { return e.ProcedenciaVisible; }, true},
    {"origin shown on a stored document", guardado, [](const E& e) { return e.ProcedenciaVisible; }, true},
    {"line being edited: strip and its boxes",
     [] { C c = nuevo(); c.LineaEditable = true; return c; },
     [](const E& e) {
       // Enabled and locked are separate flags, and a box takes typing only when it is enabled and
       // not locked, so both are checked. The discount is left out because in this same state it
       // is locked, as the next row expects.
       return e.EdicionLineaVisible && e.CantidadHabilitada && !e.CantidadBloqueada && e.CostoHabilitado &&
              !e.CostoBloqueado && !e.UnidadBloqueada && e.AgregarHabilitado && e.DescripcionHabilitada;
     },
     true},
    {"discount locked without its right",
     [] { C c = nuevo(); c.LineaEditable = true; return c; }, [](const E& e) { return e.DescuentoBloqueado; }, true},
    {"discount open with its right",
     [] { C c = nuevo(); c.LineaEditable = true; c.PermisoDescuento = true; return c; },
     [](const E& e) { return e.DescuentoBloqueado; }, false},
    {"discount locked in import mode even with the right",
     [] { C c = nuevo(); c.LineaEditable = true; c.PermisoDescuento = true; c.ModoImportado = true; return c; },
     [](const E& e) { return e.DescuentoBloqueado; }, true},
    {"unit cost locked while composing a line not editable", nuevo, [](const E& e) { return e.CostoBloqueado; }, true},
    {"saving as an order needs its right", [] { C c = nuevo(); c.PermisoGuardarOrden = true; return c; },
     [](const E& e) { return e.GuardarOrdenHabilitado; }, true},
    {"no order without the right", nuevo, [](const E& e) { return e.GuardarOrdenHabilitado; }, false},
    {"no order in web mode", [] { C c = nuevo(); c.PermisoGuardarOrden = true; c.ModoWeb = true; return c; },
     [](const E& e) { return e.GuardarOrdenHabilitado; }, false},
    {"stored: information panel", guardado,
     [](const E& e) { return e.PanelInformacionVisible && !e.PanelLineaVisible && !e.EdicionLineaVisible; }, true},
    {"stored: printable", guardado, [](const E& e) { return e.EmitirHabilitado; }, true},
    {"stored posted entry cannot be validated again", guardado,
     [](const E& e) { return e.ValidarHabilitado || e.SubTotalHabilitado; }, false},
    {"stored: dates, item and removal disabled", guardado,
     [](const E& e) { return e.FechasHabilitadas || e.ItemHabilitado || e.QuitarHabilitado; }, false},
    {"stored: numbers shown and editable", guardado,
     [](const E& e) { return e.CorrelativosVisibles && e.CorrelativosHabilitados; }, true},
    {"stored: numbers not editable without edition",
     [] { C c = guardado(); c.PermitirEdicion = false; return c; },
     [](const E& e) { return e.CorrelativosHabilitados; }, false},
    {"stored: annul follows the right", [] { C c = guardado(); c.PermitirAnular = true; return c; },
     [](const E& e) { return e.AnularHabilitado; }, true},
    {"opened by key: no annulling", [] { C c = guardado(); c.PermitirAnular = true; c.AbiertoPorClave = true; return c; },
     [](const E& e) { return e.AnularHabilitado; }, false},
    {"opened by key alone: no search", [] { C c = guardado(); c.AbiertoPorClave = true; c.RegistroUnico = true; return c; },
     [](const E& e) { return e.RevisarHabilitado; }, false},
    {"opened by key among others: search", [] { C c = guardado(); c.AbiertoPorClave = true; return c; },
     [](const E& e) { return e.RevisarHabilitado; }, true},
    {"annulled: not printable, numbers locked",
     [] { C c = guardado(); c.Anulado = true; return c; },
     [](const E& e) { return !e.EmitirHabilitado && e.DocumentosBloqueados && e.PedidoBloqueado; }, true},
    {"complete web order: numbers locked", [] { C c = guardado(); c.PedidoWebCompleto = true; return c; },
     [](const E& e) { return e.DocumentosBloqueados; }, true},
    {"order number given by the opener is locked alone", [] { C c = nuevo(); c.PedidoFijo = true; return c; },
     [](const E& e) { return e.PedidoBloqueado && !e.DocumentosBloqueados; }, true},
    {"saved order not posted validates", [] { C c = guardado(); c.Realizado = false; return c; },
     [](const E& e) { return e.ValidarHabilitado && e.TextoValidar == QStringLiteral("&Validar"); }, true},
    {"entry without the reception right cannot validate",
     [] { C c = conLinea(); c.PermisoValidarRecepcion = false; return c; }, [](const E& e) { return e.ValidarHabilitado; },
     false},
    {"posted exit releases serials with the right",
     [] { C c = guardado(); c.Entrada = false; c.PermisoLiberarSeriales = true; return c; },
     [](const E& e) { return e.ValidarHabilitado && e.TextoValidar == QStringLiteral("Li&b Serial"); }, true},
    {"posted exit without the right releases nothing",
     [] { C c = guardado(); c.Entrada = false; return c; },
     [](const E& e) { return e.ValidarHabilitado || e.SubTotalHabilitado; }, false},
    {"annulled posted exit releases nothing",
     [] { C c = guardado(); c.Entrada = false; c.PermisoLiberarSeriales = true; c.Anulado = true; return c; },
     [](const E& e) { return e.ValidarHabilitado; }, false},
    {"new exit validates", [] { C c = conLinea(); c.Entrada = false; return c; },
     [](const E& e) { return e.ValidarHabilitado && e.TextoValidar == QStringLiteral("&Validar"); }, true},
    {"web mode: destination shown, annul and serials hidden", [] { C c = nuevo(); c.ModoWeb = true; return c; },
     [](const E& e) { return e.DestinoVisible && !e.AnularVisible && !e.SerialesVisible && !e.ProcedenciaVisible; },
     true},
    {"outside web mode: no destination", nuevo, [](const E& e) { return e.DestinoVisible; }, false},
    {"item card blocked", [] { C c = nuevo(); c.ArticuloBloqueado = true; return c; },
     [](const E& e) { return e.ArticuloHabilitado; }, false},
};

// Needs no set-up: the states come from a static calculation over plain conditions, so no window
// or database engine is involved.
class EstadoFicha : public ::testing::TestWithParam<Caso> {};

TEST_P(EstadoFicha, CadaControlSigueElEstadoDeLaVentana) {
  const Caso& c = GetParam();
  // Both sides are plain booleans, so the case name is what tells a reader which row failed.
  // Temporaries made here last until the whole expression ends, so the rule can safely read the
  // state by reference.
  EXPECT_EQ(c.regla(EstadoFichaMercancia::Calcular(c.condiciones())), c.esperado) << c.nombre;
}

// Makes one test per row, so a new row runs without further changes. The tests are numbered by
// position from 0, and a row inserted in the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Casos, EstadoFicha, ::testing::ValuesIn(kCasos));

}  // namespace

// The entry window's model: its modes and permissions by document kind,
// the counters and completeness of a line, the adding of serials with
// every check, removal, ranges and acceptance, on each engine.
#include <gtest/gtest.h>

#include "PruebaModeloSeriales.h"
#include "comunes/ConsultasDocumento.h"

namespace {

using M = ModeloSerialesRenglones;

// Builds a line of item A by hand, so that the tests without a database can choose each serial's
// state. Every pair is (Estado, Faltante), and the one number given fills both Cantidad and
// CantidadRequerida. The list may be shorter than that number, which leaves the line with open
// places.
typeRenglonSeriales lineaSola(qint32 requerida, const QList<std::pair<qint32, bool>>& ranuras) {
  typeRenglonSeriales r;
  r.Renglon = 1;
  r.idItem = QStringLiteral("A");
  r.Cantidad = r.CantidadRequerida = requerida;
  for (const auto& [estado, faltante] : ranuras) {
    typeSerial s;
    // The name is built from the list's size before the append. A new record's list already holds
    // an unused entry at 0, in step with the numbering of Slot from 1, so the first serial is S1
    // and the second S2. The removal test relies on this when it expects S2 to remain.
    s.Serial = QStringLiteral("S%1").arg(r.Seriales.size());
    s.Estado = estado;
    s.Faltante = faltante;
    r.Seriales.push_back(s);
  }
  return r;
}

// Each row sets up a new model with two answers from its surroundings, the rights refused and
// whether exemptions are on, and then reads the modes worked out for that document kind. No
// database takes part. The row of an entry with no exemptions shows both rights off although none
// is refused, so for an entry the switch comes before the rights.
TEST(ModeloSerialesSinBase, ModosYPermisosPorDocumento) {
  const struct {
    const char* caso;
    qint32 origen;
    bool exentos;
    // Numbers of the rights refused; those not listed are granted. One refusal can move a single
    // column: without 26041 an entry loses byPass and keeps requerir. The sale refuses two rights
    // at once, and loses byPass and info together.
    QSet<qint32> negados;
    bool byPass, requerir, info, chequeo;
  } casos[] = {
      {"entry with exemptions", 0, true, {}, true, true, false, false},
      {"entry without exemptions", 0, false, {}, false, false, false, false},
      {"entry without 26041", 0, true, {26041}, false, true, false, false},
      {"exit", 1, true, {26039}, true, false, true, false},
      {"exit without 269", 1, true, {269}, true, true, false, false},
      {"sale", 2, true, {}, true, true, true, false},
      {"sale without 267 nor 26043", 2, true, {267, 26043}, false, true, false, false},
      {"transfer", 4, true, {}, false, false, false, false},
      {"stock check", 7, true, {}, false, false, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    M::Entorno e;
    // The set is copied into the callback, so the model's copy of the surroundings does not depend
    // on the table row.
    e.permiso = [n = c.negados](qint32 p) { return !n.contains(p); };
    e.excepcionesActivas = [x = c.exentos] { return x; };
    M m(e);
    // The kind has to be set before the rights are read, because the same surroundings give other
    // answers for another kind: with nothing refused, a sale has both rights and a transfer has
    // neither.
    m.OrigenFormulario(c.origen);
    EXPECT_EQ(m.PermisoByPassVerificar(), c.byPass);
    EXPECT_EQ(m.PermisoRequerirSerial(), c.requerir);
    EXPECT_EQ(m.InfoHabilitado(), c.info);
    EXPECT_EQ(m.EsChequeo(), c.chequeo);
    EXPECT_EQ(m.Directo(), c.chequeo);
  }
  // A window used again for another kind leaves the stock check behind.
  M m{M::Entorno{}};
  // A stock check comes first so that its mode is on. The next call has to work the mode out
  // afresh; one that just switched it on for kind 7 would leave the sale in it.
  m.OrigenFormulario(7);
  m.OrigenFormulario(2);
  EXPECT_FALSE(m.EsChequeo());
}

TEST(ModeloSerialesSinBase, ContadoresYCompletoDeUnaLinea) {
  M m{M::Entorno{}};
  // 5 required, 3 entered: two valid, one failed.
  m.AgregarItem(lineaSola(5, {{0, false}, {0, false}, {8, false}}));
  // 2 required: one valid, one missing (a stock check's).
  m.AgregarItem(lineaSola(2, {{0, false}, {0, true}}));
  // Complete: both valid.
  m.AgregarItem(lineaSola(2, {{0, false}, {0, false}}));
  // With 5 required and states 0, 0 and 8, three are entered and two are valid. What remains is 5
  // - 3 = 2 and not 5 - 2 = 3: a failed serial takes up a place in the line although it does not
  // count as valid.
  const M::Contadores c = m.ContadoresRenglon(1);
  EXPECT_EQ(c.total, 5);
  EXPECT_EQ(c.validos, 2);
  EXPECT_EQ(c.ingresados, 3);
  EXPECT_EQ(c.restantes, 2);
  // The missing serial has state 0 like its neighbour, so Faltante alone keeps it out of the valid
  // count.
  EXPECT_EQ(m.ContadoresRenglon(2).validos, 1);
  EXPECT_FALSE(m.Renglon(1).Completo);
  // A missing serial is complete for the records (the collection stores it)...
  EXPECT_TRUE(m.Renglon(2).Completo);
  EXPECT_TRUE(m.Renglon(3).Completo);
  EXPECT_EQ(m.PrimerRenglonIncompleto(), 1);
  // ...and the record handed back says so again.
  typeRenglonSeriales r;
  m.DevolverItem(2, r);
  EXPECT_TRUE(r.Completo);
  // The missing serial is still one of the line's serials: the count is 2 although the valid ones
  // are 1.
  EXPECT_EQ(r.CantidadSeriales(), 2);
  // An index that is no line leaves the record alone.
  typeRenglonSeriales intacto;
  // The mark shows whether the record was written to: with three lines loaded, number 9 must
  // neither fill it nor empty it.
  intacto.idItem = QStringLiteral("X");
  m.DevolverItem(9, intacto);
  EXPECT_EQ(intacto.idItem, QStringLiteral("X"));
}

// Follows Aceptar through its decisions. A complete line passes without a word, and so does an
// incomplete one under the right to leave serials out. Otherwise the bypass right turns the matter
// into a question whose answer decides, and without either right the user gets a notice and the
// window is accepted all the same.
TEST(ModeloSerialesSinBase, AceptarSegunPermisos) {
  const struct {
    const char* caso;
    bool completo, requerir, byPass;
    int respuesta;  // to the bypass question
    bool acepta;
    // Counts whatever message was shown, whether a question or a plain notice. This is why the row
    // with no rights expects 1 although it has no scripted answer.
    int preguntas;
  } casos[] = {
      {"complete, no rights", true, false, false, 0, true, 0},
      {"incomplete, may accept with serials missing", false, true, false, 0, true, 0},
      {"incomplete, bypass, No", false, false, true, vb::No, false, 1},
      {"incomplete, bypass, Yes", false, false, true, vb::Yes, true, 1},
      {"incomplete, no rights: warned, then closed", false, false, false, 0, true, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    MensajesGuionados avisos;
    // Zero stands for no scripted answer, so nothing is queued for the rows that show no question
    // or just a notice.
    if (c.respuesta) avisos.responder(c.respuesta);
    M::Entorno e;
    e.excepcionesActivas = [] { return true; };
    // Just the two rights under test follow the row; the others are granted, so that no other
    // refusal can change the outcome. The row is captured by value, which keeps the callback
    // independent of the loop variable.
    e.permiso = [c](qint32 p) {
      if (p == M::kRequerirVenta) return c.requerir;
      if (p == M::kByPassVenta) return c.byPass;
      return true;
    };
    M m(e);
    m.OrigenFormulario(DocumentoSerial::kVenta);
    // One serial is required. The complete line has it with state 0 and the incomplete one has an
    // empty list, so the two differ in completeness alone.
    m.AgregarItem(c.completo ? lineaSola(1, {{0, false}}) : lineaSola(1, {}));
    EXPECT_EQ(m.Aceptar(), c.acepta);
    // Acepto keeps the outcome of Aceptar, which the owner of the window can read later. After a
    // No it must still be false.
    EXPECT_EQ(m.Acepto(), c.acepta);
    EXPECT_EQ(static_cast<int>(avisos.preguntas().size()), c.preguntas);
  }
}

// SerialesDelRango is called without a model. It gets the two ends, the length of a serial, the
// number of check digits, the room left and the rule, and optionally a flag that reports a range
// refused because too many characters vary.
TEST(ModeloSerialesSinBase, SerialesDeUnRango) {
  ReglasSeriales ninguna;
  ReglasSeriales movilnet;
  movilnet.TipoRegla(ReglasSeriales::kSIMMovilnet);
  bool larga = false;
  // 1000 to 1050: the last two digits vary.
  QStringList s = M::SerialesDelRango(QStringLiteral("1000"), QStringLiteral("1050"), 4, 0, 100, ninguna, &larga);
  // Both ends belong to the range: 1050 - 1000 + 1 = 51 serials. The size is asserted first
  // because the lines below read the front, the second and the last element.
  ASSERT_EQ(s.size(), 51);
  EXPECT_EQ(s.front(), QStringLiteral("1000"));
  EXPECT_EQ(s[1], QStringLiteral("1001"));
  EXPECT_EQ(s.back(), QStringLiteral("1050"));
  EXPECT_FALSE(larga);
  // No more than the line has room for.
  EXPECT_EQ(M::SerialesDelRango(QStringLiteral("1000"), QStringLiteral("1050"), 4, 0, 3, ninguna).size(), 3);
  // One serial.
  EXPECT_EQ(M::SerialesDelRango(QStringLiteral("777"), QStringLiteral("777"), 3, 0, 10, ninguna),
            QStringList{QStringLiteral("777")});
  // Seven characters vary: refused.
  EXPECT_TRUE(M::SerialesDelRango(QStringLiteral("1000000"), QStringLiteral("9000000"), 7, 0, 10, ninguna, &larga)
                  .isEmpty());
  // An empty list alone would not say why. The flag tells the caller that the range itself was
  // refused, and AgregarRango shows its own message for that case.
  EXPECT_TRUE(larga);
  // Five may.
  EXPECT_EQ(M::SerialesDelRango(QStringLiteral("7700000"), QStringLiteral("7700002"), 7, 0, 10, ninguna, &larga).size(),
            3);
  // The flag was true after the call before. Finding it false here shows that a good range writes
  // it too, so a caller can use one variable for several calls.
  EXPECT_FALSE(larga);
  // With a check digit the bases leave it out and each serial gets its own.
  const QString base = QStringLiteral("895803000000000001");
  // The base has 18 digits and CompletarSerial adds the check digit, so the ends passed to the
  // range have 19 characters, one of them a check digit. Those are the 19 and the 1 in the call
  // below.
  const QString primero = movilnet.CompletarSerial(base);
  const QString tercero = movilnet.CompletarSerial(QStringLiteral("895803000000000003"));
  // Counting runs over the 18 digit bases, from ...001 to ...003, which gives three serials.
  // Counting over the full 19 digits would step through the check digit and yield serials that the
  // rule refuses.
  s = M::SerialesDelRango(primero, tercero, 19, 1, 10, movilnet);
  ASSERT_EQ(s.size(), 3);
  EXPECT_EQ(s.front(), primero);
  EXPECT_EQ(s.back(), tercero);
  // Both the serial and the rule are copied for each check, so a check that rewrites its text or
  // keeps something in the rule cannot touch the list or the next check.
  for (QString x : s) EXPECT_TRUE(ReglasSeriales(movilnet).Procesar(x)) << x.toStdString();
}

// ------------------------------------------------------------ on each engine

class ModeloSeriales : public PruebaModeloSeriales {};

// Walks one entry line of three places from empty to full, with a refusal of each sort on the way.
// The serial EN-STOCK is put in stock before the model is used, so that its later refusal comes
// from the database and not from the line.
TEST_P(ModeloSeriales, EntradaDeMercancia) {
  entrada(QStringLiteral("EN-STOCK"));
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  m.AgregarItem(linea(QStringLiteral("A"), 3));
  // Serials go to the current line, so one has to be chosen before anything is typed. Lines are
  // numbered from 1 in the order they were added.
  m.renglonActual(1);
  // Blanks around a scanned serial go; it is cut to 75 characters.
  QString largo = QStringLiteral("  ") + QString(80, QLatin1Char('X')) + QStringLiteral(" ");
  // The text goes in by reference and comes back as it was stored. Here 2 + 80 + 1 = 83 characters
  // become 80 without the blanks and then 75 after the cut.
  EXPECT_TRUE(m.AgregarNuevoSerial(largo, false, false, false));
  EXPECT_EQ(largo, QString(75, QLatin1Char('X')));
  EXPECT_TRUE(teclear(m, QStringLiteral("N-1")));
  // Slot 2, because the long serial above took slot 1. The new serial takes its warehouse from the
  // line.
  const typeSerial& s = m.Renglon(1).Slot(2);
  EXPECT_EQ(s.Serial, QStringLiteral("N-1"));
  EXPECT_EQ(s.Deposito, QStringLiteral("DEF"));
  EXPECT_EQ(s.Estado, 0);
  EXPECT_EQ(s.NumeroAlternos, 0);
  // The same serial again, in another case: a duplicate, told.
  avisos_->limpiar();
  EXPECT_FALSE(teclear(m, QStringLiteral("n-1")));
  EXPECT_EQ(avisos_->cuantas(M::kDuplicado), 1);
  // Already in stock: refused with its reason.
  avisos_->limpiar();
  EXPECT_FALSE(teclear(m, QStringLiteral("EN-STOCK")));
  // The count is asserted before the last message is read, since an empty list has no last
  // message.
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_EQ(avisos_->ultima().texto, M::kSerialNoValido + QStringLiteral("EN-STOCK\n") + M::kRazon +
                                         ConsultasDocumento::TextoEstadoSerial(EstadoSerial::kProcesadoEntrada));
  // Neither the duplicate nor the serial in stock was kept: 2 of 3 places are taken and N-2 can
  // still fill the last one.
  EXPECT_EQ(m.Renglon(1).CantidadSeriales(), 2);
  EXPECT_FALSE(m.Renglon(1).Completo);
  EXPECT_TRUE(teclear(m, QStringLiteral("N-2")));
  EXPECT_TRUE(m.Renglon(1).Completo);
  // A full line takes no more, silently.
  avisos_->limpiar();
  EXPECT_FALSE(teclear(m, QStringLiteral("N-3")));
  EXPECT_TRUE(avisos_->preguntas().empty());
  EXPECT_FALSE(teclear(m, QStringLiteral("   ")));
}

// A serial is kept in capitals, and one already on a line in small
// letters (as loaded) is the same serial.
TEST_P(ModeloSeriales, MayusculasYDuplicadosSinCaso) {
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  typeRenglonSeriales cargada = linea(QStringLiteral("A"), 3);
  typeSerial viejo;
  viejo.Serial = QStringLiteral("abc-1");
  // The serial is put straight into the record, as a stored document would bring it. Typing it
  // would turn it into capitals and the test would lose its case.
  cargada.Seriales.push_back(viejo);
  m.AgregarItem(cargada);
  m.renglonActual(1);
  QString t = QStringLiteral(" abc-2");
  EXPECT_TRUE(m.AgregarNuevoSerial(t, false, false, false));
  EXPECT_EQ(t, QStringLiteral("ABC-2"));
  // The box and the line agree: the text handed back and the stored serial are both trimmed and in
  // capitals. Slot 1 belongs to the loaded serial.
  EXPECT_EQ(m.Renglon(1).Slot(2).Serial, QStringLiteral("ABC-2"));
  EXPECT_FALSE(teclear(m, QStringLiteral("ABC-1")));
  EXPECT_EQ(avisos_->cuantas(M::kDuplicado), 1);
}

// The serial is in stock at LEJOS while the line sells from DEF, so the check fails. With
// exemptions on and the rights granted, the serial is added all the same and carries the failed
// state.
TEST_P(ModeloSeriales, ExencionAgregaElSerialConSuEstado) {
  entrada(QStringLiteral("OTRO"), QStringLiteral("A"), QStringLiteral("LEJOS"));
  exentos_ = true;
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kVenta);
  m.AgregarItem(linea(QStringLiteral("A"), 1));
  m.renglonActual(1);
  EXPECT_TRUE(teclear(m, QStringLiteral("OTRO")));
  EXPECT_EQ(m.Renglon(1).Slot(1).Estado, EstadoSerial::kDepositoIncorrecto);
  // The single place is taken, yet the serial is not valid and the line stays incomplete. An
  // exemption lets a serial in without hiding that its check failed.
  EXPECT_EQ(m.ContadoresRenglon(1).validos, 0);
  EXPECT_FALSE(m.Renglon(1).Completo);
}

// Item C asks for two alternates with each serial received. The model asks for them through the
// view, and the same callback plays a user who cancels and one who accepts, since aceptar is
// captured by reference and changed between the calls.
TEST_P(ModeloSeriales, AlternosDeUnaEntrada) {
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  qint32 pedidos = 0;
  bool aceptar = false;
  ModeloSerialesRenglones::Vista v;
  v.pedirAlternos = [&](const QString& serial, qint32, qint32 n, QStringList& alternos) {
    ++pedidos;
    EXPECT_EQ(n, 2);
    // The alternates are filled in even when the answer is a refusal, so the model has to go by
    // the returned value and not by whether the list is empty.
    alternos = {serial + QStringLiteral("-A1"), serial + QStringLiteral("-A2")};
    return aceptar;
  };
  m.EstablecerVista(v);
  m.AgregarItem(linea(QStringLiteral("C"), 2));
  m.renglonActual(1);
  // Cancelled: the main serial goes too.
  EXPECT_FALSE(teclear(m, QStringLiteral("P1")));
  EXPECT_EQ(m.Renglon(1).CantidadSeriales(), 0);
  aceptar = true;
  EXPECT_TRUE(teclear(m, QStringLiteral("P1")));
  // One request was cancelled and one accepted. The count is kept to show below that the duplicate
  // and the sale ask for nothing.
  EXPECT_EQ(pedidos, 2);
  EXPECT_EQ(m.Renglon(1).Slot(1).Alternos, (QStringList{QStringLiteral("P1-A1"), QStringLiteral("P1-A2")}));
  EXPECT_EQ(m.Renglon(1).Slot(1).NumeroAlternos, 2);
  // An alternate already entered is a duplicate.
  EXPECT_FALSE(teclear(m, QStringLiteral("p1-a2")));
  // The alternate P1-A2 is recognised whatever its case and refused before the view is asked; the
  // request count stays at 2.
  EXPECT_EQ(pedidos, 2);
  // A sale asks for none.
  ModeloSerialesRenglones& venta = modelo(DocumentoSerial::kVenta);
  venta.EstablecerVista(v);
  // A sale needs its serial in stock, so V1 is entered first. Without this the sale would refuse
  // it and say nothing about alternates.
  entrada(QStringLiteral("V1"), QStringLiteral("C"));
  venta.AgregarItem(linea(QStringLiteral("C"), 1));
  venta.renglonActual(1);
  EXPECT_TRUE(teclear(venta, QStringLiteral("V1")));
  EXPECT_EQ(pedidos, 2);
  EXPECT_EQ(venta.Renglon(1).Slot(1).NumeroAlternos, 0);
}

// Item M has a mask for extra data. The view is asked for the values only once ExigirMascara is
// on, and a cancelled answer takes the serial away again, as with alternates.
TEST_P(ModeloSeriales, DatosDeMascara) {
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  bool aceptar = false;
  QStringList mascaras;
  ModeloSerialesRenglones::Vista v;
  v.pedirMascara = [&](const QString& mascara, QStringList& valores) {
    mascaras << mascara;
    valores = {QStringLiteral("rojo"), QStringLiteral("64GB")};
    return aceptar;
  };
  m.EstablecerVista(v);
  m.AgregarItem(linea(QStringLiteral("M"), 2));
  m.renglonActual(1);
  // Not asked unless the owner requires the data.
  EXPECT_TRUE(teclear(m, QStringLiteral("M1")));
  EXPECT_TRUE(mascaras.isEmpty());
  // The line learns its mask even when the data is not required. This M1 is the mask, which
  // happens to read like the serial just typed.
  EXPECT_EQ(m.Renglon(1).idMascara, QStringLiteral("M1"));
  m.ExigirMascara(true);
  EXPECT_FALSE(teclear(m, QStringLiteral("M2")));
  // The cancelled M2 left nothing behind: there is still one serial and the line has no count of
  // values.
  EXPECT_EQ(m.Renglon(1).CantidadSeriales(), 1);
  EXPECT_EQ(m.Renglon(1).NumeroValores, 0);
  aceptar = true;
  EXPECT_TRUE(teclear(m, QStringLiteral("M2")));
  // The view got M1 both times while M2 was being typed, which proves that it receives the mask
  // and not the serial.
  EXPECT_EQ(mascaras, (QStringList{QStringLiteral("M1"), QStringLiteral("M1")}));
  EXPECT_EQ(m.Renglon(1).Slot(2).Valores, (QStringList{QStringLiteral("rojo"), QStringLiteral("64GB")}));
  EXPECT_EQ(m.Renglon(1).NumeroValores, 2);
}

// The rule comes from the item's department and is applied while typing. For 49015420323751 the
// Luhn sum is 52, so the check digit must be 8: the number ending in 8 passes and the one ending
// in 9 fails.
TEST_P(ModeloSeriales, ReglaDelDepartamento) {
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  m.AgregarItem(linea(QStringLiteral("I"), 2));
  m.renglonActual(1);
  EXPECT_EQ(m.ReglaRenglonActual(), ReglasSeriales::kIMEICelularesGSM);
  // The rule warns and clears a wrong IMEI.
  QString malo = QStringLiteral("490154203237519");
  EXPECT_FALSE(m.AgregarNuevoSerial(malo, false, false, false));
  // The rule empties the caller's text through the reference, so a wrong number does not stay in
  // the box to be sent again.
  EXPECT_TRUE(malo.isEmpty());
  EXPECT_TRUE(teclear(m, QStringLiteral("490154203237518")));
  EXPECT_EQ(m.Renglon(1).CantidadSeriales(), 1);
}

// In a stock check the serial decides the line. It is looked up in stock, its item is found and
// the model moves to that item's line, whichever line was current.
TEST_P(ModeloSeriales, ChequeoDirectoVaALaLineaDelItem) {
  entrada(QStringLiteral("DE-B"), QStringLiteral("B"));
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kChequeo);
  QList<qint32> mostradas;
  ModeloSerialesRenglones::Vista v;
  v.mostrarRenglon = [&](qint32 i) { mostradas << i; };
  m.EstablecerVista(v);
  m.AgregarItem(linea(QStringLiteral("A"), 2, QStringLiteral("DEF"), 1));
  m.AgregarItem(linea(QStringLiteral("B"), 2, QStringLiteral("DEF"), 2));
  m.renglonActual(1);
  EXPECT_TRUE(teclear(m, QStringLiteral("DE-B")));
  EXPECT_EQ(m.renglonActual(), 2);
  EXPECT_EQ(m.Renglon(2).CantidadSeriales(), 1);
  EXPECT_EQ(m.Renglon(1).CantidadSeriales(), 0);
  ASSERT_FALSE(mostradas.isEmpty());
  EXPECT_EQ(mostradas.front(), 2);
  // A duplicate scan in a stock check is refused without a word.
  avisos_->limpiar();
  EXPECT_FALSE(teclear(m, QStringLiteral("DE-B")));
  EXPECT_TRUE(avisos_->preguntas().empty());
}

TEST_P(ModeloSeriales, LineaLlenaPasaALaSiguiente) {
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  int llenas = 0;
  ModeloSerialesRenglones::Vista v;
  v.renglonLleno = [&] { ++llenas; };
  m.EstablecerVista(v);
  m.AgregarItem(linea(QStringLiteral("A"), 1, QStringLiteral("DEF"), 1));
  m.AgregarItem(linea(QStringLiteral("B"), 2, QStringLiteral("DEF"), 2));
  m.renglonActual(1);
  EXPECT_TRUE(teclear(m, QStringLiteral("L1")));
  EXPECT_EQ(llenas, 1);
  m.renglonActual(2);
  EXPECT_TRUE(teclear(m, QStringLiteral("L2")));
  EXPECT_EQ(llenas, 1);
}

// Each kind's check: the stock a serial is in decides.
TEST_P(ModeloSeriales, VerificacionPorDocumento) {
  // Each serial gets a history before the checks: in stock at DEF, in stock at LEJOS, sold, and
  // taken out by an exit. The table then asks different documents about the same histories.
  entrada(QStringLiteral("EN-DEF"));
  entrada(QStringLiteral("EN-LEJOS"), QStringLiteral("A"), QStringLiteral("LEJOS"));
  entrada(QStringLiteral("VENDIDO"));
  salida(QStringLiteral("VENDIDO"), DocumentoSerial::kVenta);
  entrada(QStringLiteral("SALIO"));
  salida(QStringLiteral("SALIO"), DocumentoSerial::kSalida);
  // In another inventory only.
  serialEn(movimiento(0, QStringLiteral("A"), 1, QStringLiteral("2026-01-01 10:00:00"), true, false,
                      QStringLiteral("INV2")),
           QStringLiteral("INV2"), QStringLiteral("A"), QStringLiteral("DEF"), 0, false, QStringLiteral("INV2"));
  const struct {
    const char* caso;
    qint32 origen;
    // A quantity below zero makes the sale a return and turns the check round: VENDIDO, refused
    // with 3 by a sale, gives 0, and EN-DEF, good for a sale, gives 7.
    qint32 cantidad;
    const char* serial;
    qint32 estado;
  } casos[] = {
      {"entry, new", 0, 1, "NUEVO", 0},
      {"entry, in stock", 0, 1, "EN-DEF", 6},
      {"entry, sold", 0, 1, "VENDIDO", 0},
      {"sale, in its warehouse", 2, 1, "EN-DEF", 0},
      {"sale, in another warehouse", 2, 1, "EN-LEJOS", 8},
      {"sale, sold", 2, 1, "VENDIDO", 3},
      {"sale, taken out by an exit", 2, 1, "SALIO", 4},
      {"sale, never entered", 2, 1, "NUNCA", 1},
      {"return of a sold serial", 2, -1, "VENDIDO", 0},
      {"return of a serial never sold", 2, -1, "EN-DEF", 7},
      {"transfer, in its warehouse", 4, 1, "EN-DEF", 0},
      {"transfer, in another warehouse", 4, 1, "EN-LEJOS", 8},
      {"transfer, in another case", 4, 1, "en-def", 0},
      {"transfer, out of stock", 4, 1, "VENDIDO", 1},
      {"transfer, of another inventory", 4, 1, "INV2", 1},
      {"transfer, never entered", 4, 1, "NUNCA", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ModeloSerialesRenglones& m = modelo(c.origen);
    m.AgregarItem(linea(QStringLiteral("A"), c.cantidad));
    m.renglonActual(1);
    // The state starts at -1, a value that no row expects, so a check that leaves it untouched
    // cannot pass for a good serial.
    qint32 estado = -1, codigo = 0;
    // The check is called directly, without adding the serial, so the state is the plain result
    // with no exemption or message in between.
    m.VerificarSerial(QString::fromLatin1(c.serial), estado, codigo);
    EXPECT_EQ(estado, c.estado);
  }
}

// A stored exit checked again is not blocked by its own row.
TEST_P(ModeloSeriales, SalidaGuardadaNoSeEncuentraASiMisma) {
  entrada(QStringLiteral("S-1"));
  // The movement's number is kept because the line has to name it: that is how the model tells its
  // own exit from somebody else's.
  const qint32 propia = salida(QStringLiteral("S-1"), DocumentoSerial::kSalida);
  entrada(QStringLiteral("S-2"));
  const qint32 otra = salida(QStringLiteral("S-2"), DocumentoSerial::kSalida);
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kSalida);
  typeRenglonSeriales r = linea(QStringLiteral("A"), 2);
  // Ties the line to the first exit. S-1 left with that movement and must come out good, while S-2
  // left with the other one and must be refused.
  r.idMovimientoInventario = propia;
  for (const char* s : {"S-1", "S-2"}) {
    typeSerial x;
    x.Serial = QString::fromLatin1(s);
    x.Deposito = QStringLiteral("DEF");
    r.Seriales.push_back(x);
  }
  m.AgregarItem(r);
  m.RefrescarEstadoSeriales();
  // The helper writes each serial with its state, so S-1 has 0 and S-2 has 4, the state of a
  // serial taken out by an exit. One bad state is enough to leave the line incomplete.
  EXPECT_EQ(seriales(m.Renglon(1)), QStringLiteral("S-1/0 S-2/4"));
  EXPECT_FALSE(m.Renglon(1).Completo);
  (void)otra;
  // Unstored, the same serial is out of stock.
  ModeloSerialesRenglones& nueva = modelo(DocumentoSerial::kSalida);
  nueva.AgregarItem(linea(QStringLiteral("A"), 1));
  nueva.renglonActual(1);
  qint32 estado = 0, codigo = 0;
  nueva.VerificarSerial(QStringLiteral("S-1"), estado, codigo);
  EXPECT_EQ(estado, EstadoSerial::kProcesadoSalida);
  // The check also hands back the movement that took the serial out, so the caller can point to
  // the document that blocks it.
  EXPECT_EQ(codigo, propia);
}

TEST_P(ModeloSeriales, QuitarSerial) {
  entrada(QStringLiteral("Q-1"));
  const qint32 mov = salida(QStringLiteral("Q-1"), DocumentoSerial::kVenta);
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kVenta);
  typeRenglonSeriales guardada = linea(QStringLiteral("A"), 2);
  // With the movement's number set, the line counts as stored and a removal has to ask the
  // database. Q-1 was closed by this sale; Q-2 is on the line but has no such record.
  guardada.idMovimientoInventario = mov;
  for (const char* s : {"Q-1", "Q-2"}) {
    typeSerial x;
    x.Serial = QString::fromLatin1(s);
    guardada.Seriales.push_back(x);
  }
  m.AgregarItem(guardada);
  m.AgregarItem(lineaSola(2, {{0, false}, {0, false}}));
  m.renglonActual(1);
  // Nothing chosen.
  EXPECT_FALSE(m.QuitarSerial(0));
  EXPECT_EQ(avisos_->cuantas(M::kSeleccioneElemento), 1);
  // Sold with this stored sale: stays.
  EXPECT_FALSE(m.QuitarSerial(1));
  EXPECT_EQ(avisos_->cuantas(M::kNoQuitarSerial), 1);
  // Not closed by it: goes.
  EXPECT_TRUE(m.QuitarSerial(2));
  EXPECT_EQ(seriales(m.Renglon(1)), QStringLiteral("Q-1/0"));
  // An unstored line needs no look-up.
  m.renglonActual(2);
  // The counter is reset after the line is chosen, so that it covers the removal and nothing
  // before it.
  db_.ReiniciarSentenciasEnviadas();
  EXPECT_TRUE(m.QuitarSerial(1));
  EXPECT_EQ(db_.SentenciasEnviadas(), 0);
  // Slot 1 goes and S2 moves up into it. With one serial for two places the line is no longer
  // complete, so removal has to work that out again.
  EXPECT_EQ(seriales(m.Renglon(2)), QStringLiteral("S2/0"));
  EXPECT_FALSE(m.Renglon(2).Completo);
}

TEST_P(ModeloSeriales, RangoHastaLlenarLaLinea) {
  entrada(QStringLiteral("1002"));
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  m.AgregarItem(linea(QStringLiteral("A"), 5, QStringLiteral("DEF"), 1));
  m.AgregarItem(linea(QStringLiteral("B"), 5, QStringLiteral("DEF"), 2));
  m.renglonActual(1);
  // Stops at the first serial refused (1002 is in stock).
  avisos_->responder(vb::OK);
  // The result is the number added. 1000 and 1001 go in, 1002 is refused because it is in stock,
  // and the rest of the range is not tried although three places are still open.
  EXPECT_EQ(m.AgregarRango(QStringLiteral("1000"), QStringLiteral("1050"), 4, 0), 2);
  EXPECT_EQ(seriales(m.Renglon(1)), QStringLiteral("1000/0 1001/0"));
  m.renglonActual(2);
  // The range holds 51 serials and the line has five places, so five are added. The line before
  // keeps its two.
  EXPECT_EQ(m.AgregarRango(QStringLiteral("2000"), QStringLiteral("2050"), 4, 0), 5);
  EXPECT_EQ(m.Renglon(2).CantidadSeriales(), 5);
  EXPECT_EQ(m.Renglon(1).CantidadSeriales(), 2);
  avisos_->limpiar();
  m.renglonActual(1);
  // A range that is refused gives -1, which the caller can tell apart from 0, a range of which
  // nothing was added.
  EXPECT_EQ(m.AgregarRango(QStringLiteral("1000000"), QStringLiteral("9000000"), 7, 0), -1);
  EXPECT_EQ(avisos_->cuantas(M::kVariacionLarga), 1);
}

TEST_P(ModeloSeriales, SerialesDisponibles) {
  for (const char* s : {"D-0001", "D-0002", "D-0003"}) entrada(QString::fromLatin1(s));
  // Together with the three D serials come others that each miss one condition: another warehouse,
  // another item, sold, a movement with its last flag on, a stock check's movement, a missing
  // serial, another inventory. A serial too many in a list below points to the condition that
  // stopped working.
  entrada(QStringLiteral("LEJOS-1"), QStringLiteral("A"), QStringLiteral("LEJOS"));
  entrada(QStringLiteral("DE-B-1"), QStringLiteral("B"));
  entrada(QStringLiteral("VEND-1"));
  salida(QStringLiteral("VEND-1"), DocumentoSerial::kVenta);
  serialEn(movimiento(0, QStringLiteral("A"), 1, QStringLiteral("2026-01-01 10:00:00"), true, true),
           QStringLiteral("ANUL-1"), QStringLiteral("A"), QStringLiteral("DEF"));
  serialEn(movimiento(7, QStringLiteral("A"), 1, QStringLiteral("2026-01-01 10:00:00")), QStringLiteral("CHEQ-1"),
           QStringLiteral("A"), QStringLiteral("DEF"));
  serialEn(movimiento(0, QStringLiteral("A"), 1, QStringLiteral("2026-01-01 10:00:00")), QStringLiteral("FALT-1"),
           QStringLiteral("A"), QStringLiteral("DEF"), 0, true);
  serialEn(movimiento(0, QStringLiteral("A"), 1, QStringLiteral("2026-01-01 10:00:00"), true, false,
                      QStringLiteral("INV2")),
           QStringLiteral("INV2-1"), QStringLiteral("A"), QStringLiteral("DEF"), 0, false, QStringLiteral("INV2"));

  // A sale without right 349 sees their ends; the serial on the line is left out.
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kVenta);
  negados_ = {ModeloSerialesRenglones::kPermisoCompletosVentas};
  ModeloSerialesRenglones& venta = modelo(DocumentoSerial::kVenta);
  typeRenglonSeriales r = linea(QStringLiteral("A"), 3);
  typeSerial ya;
  // Small letters on purpose: D-0002 must be left out although the line holds it in another case.
  ya.Serial = QStringLiteral("d-0002");
  r.Seriales.push_back(ya);
  venta.AgregarItem(r);
  venta.renglonActual(1);
  QStringList lista;
  EXPECT_TRUE(venta.SerialesDisponibles(lista));
  // The end of a serial is its last four characters after three dots, so D-0001 shows as ...0001.
  EXPECT_EQ(lista, (QStringList{QStringLiteral("...0001"), QStringLiteral("...0003")}));
  (void)m;
  // With it, whole.
  negados_.clear();
  ModeloSerialesRenglones& entera = modelo(DocumentoSerial::kVenta);
  entera.AgregarItem(linea(QStringLiteral("A"), 1));
  entera.renglonActual(1);
  EXPECT_TRUE(entera.SerialesDisponibles(lista));
  EXPECT_EQ(lista, (QStringList{QStringLiteral("D-0001"), QStringLiteral("D-0002"), QStringLiteral("D-0003")}));
  // A sale without right 267 sees none.
  negados_ = {ModeloSerialesRenglones::kPermisoInfoVentas};
  ModeloSerialesRenglones& sin = modelo(DocumentoSerial::kVenta);
  sin.AgregarItem(linea(QStringLiteral("A"), 1));
  sin.renglonActual(1);
  EXPECT_FALSE(sin.SerialesDisponibles(lista));
  // The list still held the three serials of the call before. A refusal has to empty it, or the
  // window would offer them again.
  EXPECT_TRUE(lista.isEmpty());
  // An exit without right 268 asks again at each use, telling the user.
  negados_ = {ModeloSerialesRenglones::kPermisoInfoSalidas};
  // From here on the name salida is this model and hides the fixture's helper of the same name, so
  // exits can no longer be recorded below without qualifying the call.
  ModeloSerialesRenglones& salida = modelo(DocumentoSerial::kSalida);
  salida.AgregarItem(linea(QStringLiteral("A"), 1, QStringLiteral("LEJOS")));
  salida.renglonActual(1);
  EXPECT_FALSE(salida.SerialesDisponibles(lista));
  EXPECT_FALSE(salida.SerialesDisponibles(lista));
  // One notice per call: the refusal is not remembered. That is also why the same model answers
  // with a list as soon as the right is granted.
  EXPECT_EQ(avisados_, (QList<qint32>{268, 268}));
  negados_.clear();
  EXPECT_TRUE(salida.SerialesDisponibles(lista));
  // The line is for warehouse LEJOS, so its serial is the one listed. It is shortened although no
  // right is refused now: an exit shows the ends where a sale with its right shows whole serials.
  EXPECT_EQ(lista, QStringList{QStringLiteral("...OS-1")});
  // A transfer offers nothing.
  ModeloSerialesRenglones& traslado = modelo(DocumentoSerial::kTraslado);
  traslado.AgregarItem(linea(QStringLiteral("A"), 1));
  traslado.renglonActual(1);
  EXPECT_FALSE(traslado.SerialesDisponibles(lista));
}

// Creates the engine variants of the ModeloSeriales tests. The cases written with TEST_P do not
// run without it; those of ModeloSerialesSinBase use plain TEST and run once.
VELMORA_EN_CADA_MOTOR(ModeloSeriales);

}  // namespace

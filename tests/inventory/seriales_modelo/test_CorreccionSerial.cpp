// Correcting a stored serial: the serial's open rows of the item in this
// inventory and its data row change together in one transaction, and a
// correction that changes no row is a failure; every question comes before.
#include <gtest/gtest.h>

#include "PruebaModeloSeriales.h"

namespace {

using M = ModeloSerialesRenglones;

// Each test starts with VIEJO in stock for item A in inventory DEF, and with a data row that holds
// its alternate serial. The two must be renamed together, or the alternate would be left under a
// serial no longer in the ledger.
class CorreccionSerial : public PruebaModeloSeriales {
 protected:
  void SetUp() override {
    PruebaModeloSeriales::SetUp();
    // The base SetUp returns early when the test is skipped or has failed; inserting after that
    // would only add misleading errors.
    if (IsSkipped() || HasFatalFailure()) return;
    entrada(QStringLiteral("VIEJO"));
    sql(QStringLiteral("INSERT INTO InfoSeriales (Serial, NumeroAlternos, Alterno01) VALUES ('VIEJO', 1, 'ALT-V')"));
  }
  // Puts both tables into one string, so a change in either shows up in a single comparison. At
  // the start it reads "VIEJO|DEF|A / VIEJO|ALT-V".
  QString estado() {
    return filas(QStringLiteral("SELECT Serial, Inv, idItemCompuesto FROM MovimientoInventario_Seriales_A ORDER BY "
                                "Serial, Inv"))
               .join(QLatin1Char(' ')) +
           QStringLiteral(" / ") +
           filas(QStringLiteral("SELECT Serial, Alterno01 FROM InfoSeriales ORDER BY Serial")).join(QLatin1Char(' '));
  }
};

TEST_P(CorreccionSerial, CambiaFilasYDatosJuntos) {
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  // The blanks around the answer are deliberate: the serial is stored as "NUEVO", trimmed.
  avisos_->responderTexto(QStringLiteral("  NUEVO "));
  EXPECT_TRUE(m.CorregirSerial(QStringLiteral("A"), QStringLiteral("VIEJO")));
  EXPECT_EQ(estado(), QStringLiteral("NUEVO|DEF|A / NUEVO|ALT-V"));
  // An ASSERT, since the next lines index the first event.
  ASSERT_EQ(bitacora_->eventos.size(), 1u);
  EXPECT_EQ(bitacora_->eventos[0].nombreCorto, QStringLiteral("CRS"));
  EXPECT_EQ(bitacora_->eventos[0].descripcion, QStringLiteral("Corrección serial: VIEJO a NUEVO Item: A"));
  // The event commits with the correction.
  EXPECT_TRUE(bitacora_->eventos[0].enTransaccion);
  EXPECT_EQ(avisos_->cuantas(M::kSerialCambiado), 1);
  // Counts prompts shown while a transaction was open. One that waits for the user there would
  // hold its locks for as long as the user takes.
  EXPECT_EQ(avisos_->enTransaccion, 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(CorreccionSerial, RechazosNoCambianNada) {
  entrada(QStringLiteral("OCUPADO"));
  entrada(QStringLiteral("SOLO-B"), QStringLiteral("B"));
  entrada(QStringLiteral("VENDIDO"));
  // The sale puts a cycle on the entry row and adds an exit row with the same cycle, so VENDIDO
  // has rows but none open.
  salida(QStringLiteral("VENDIDO"), DocumentoSerial::kVenta);
  const struct {
    const char* caso;
    bool conPermiso;
    const char* respuesta;  // nullptr: the box is cancelled
    const char* viejo;
    const char* item;
  } casos[] = {
      {"without right 272", false, "NUEVO", "VIEJO", "A"},
      {"cancelled", true, nullptr, "VIEJO", "A"},
      {"empty answer", true, "   ", "VIEJO", "A"},
      {"the new serial is in stock", true, "OCUPADO", "VIEJO", "A"},
      {"the new serial belongs to another item", true, "SOLO-B", "VIEJO", "A"},
      {"the old serial has moved on", true, "NUEVO", "VENDIDO", "A"},
      {"no open row of that item", true, "NUEVO", "VIEJO", "B"},
      {"no such serial", true, "NUEVO", "NADA", "A"},
  };
  // One snapshot serves all eight cases, because a refused correction leaves the state ready for
  // the next one.
  const QString antes = estado();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The model asks for rights through a callback that reads negados_ at that moment, so a right
    // denied in one case must be cleared before the next.
    negados_.clear();
    if (!c.conPermiso) negados_ << M::kPermisoCorregir;
    avisos_->limpiar();
    if (c.respuesta) {
      avisos_->responderTexto(QString::fromLatin1(c.respuesta));
    } else {
      // The false stands for a cancelled box, as opposed to the case that answers with blanks
      // only.
      avisos_->responderTexto(QString(), false);
    }
    ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
    EXPECT_FALSE(m.CorregirSerial(QString::fromLatin1(c.item), QString::fromLatin1(c.viejo)));
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(avisos_->cuantas(M::kSerialCambiado), 0);
    EXPECT_EQ(avisos_->enTransaccion, 0);
    if (!c.conPermiso) {
      // Without the right the box never appears, so the right is checked before anything is asked.
      EXPECT_TRUE(avisos_->preguntas().empty());
    }
  }
  // Checked once after the loop: no refusal in any case left an event behind.
  EXPECT_TRUE(bitacora_->eventos.empty());
}

// The serial still has rows in another inventory: those keep it, and so
// does its data row.
TEST_P(CorreccionSerial, OtroInventarioConservaElSerial) {
  // The same serial, item and warehouse code, also without a cycle, so it is open too. Only the
  // inventory, INV2, sets this row apart from the one being corrected.
  serialEn(movimiento(0, QStringLiteral("A"), 1, QStringLiteral("2026-01-01 10:00:00"), true, false,
                      QStringLiteral("INV2")),
           QStringLiteral("VIEJO"), QStringLiteral("A"), QStringLiteral("DEF"), 0, false, QStringLiteral("INV2"));
  ModeloSerialesRenglones& m = modelo(DocumentoSerial::kEntrada);
  avisos_->responderTexto(QStringLiteral("NUEVO"));
  EXPECT_TRUE(m.CorregirSerial(QStringLiteral("A"), QStringLiteral("VIEJO")));
  // The DEF row takes the new name. The data row stays under VIEJO because INV2 still uses that
  // serial.
  EXPECT_EQ(estado(), QStringLiteral("NUEVO|DEF|A VIEJO|INV2|A / VIEJO|ALT-V"));
}

VELMORA_EN_CADA_MOTOR(CorreccionSerial);

}  // namespace

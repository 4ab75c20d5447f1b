// The banks' table as their card writes it: texts trimmed and upper-cased,
// blanks as NULL, the built-in bank never deleted, and a deleted bank's
// cheque layout gone with it.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaBancosCheques.h"
#include "bancos/AlmacenBancos.h"

namespace {

// Saves, reads and deletes banks through AlmacenBancos, then checks the outcome against the rows
// left in the tables and not just against the returned value. The inherited set-up supplies DEF
// and BANSUR with known texts, and the expected strings rely on them. Each test builds its own
// store over db_, while rows the store should not have written itself, such as accounts and cheque
// layout fields, go in by direct SQL.
class Bancos : public PruebaBancosCheques {
 protected:
  // Joins the three columns with bars and spells out NULL, so a blank stored as an empty string
  // would show as "X||" and not as "X|NULL|NULL". A failed query reads the same as an absent row.
  QString guardado(const QString& codigo) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT Descripcion, Direccion, Telefonos FROM Bancos WHERE idBanco = ?"));
    q.addBindValue(codigo);
    if (!q.exec() || !q.next()) return QStringLiteral("(no está)");
    QStringList r;
    for (int i = 0; i < 3; ++i) r << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
    return r.join(u'|');
  }
  MensajesGuionados mensajes_;
};

TEST_P(Bancos, UnBancoNuevoSeGuardaLimpioYEnMayusculas) {
  AlmacenBancos a(db_);
  struct Caso {
    const char* codigo;
    const char* descripcion;
    const char* direccion;
    const char* telefonos;
    const char* guardado;
  };
  // The second case pairs a text of spaces with an empty one, since both must end as NULL, and its
  // accented letter checks that upper-casing goes beyond ASCII.
  const Caso casos[] = {
      {"banorte", "  banco del norte ", " calle 5, local 2 ", " 0261-5550000 ", "BANCO DEL NORTE|CALLE 5, LOCAL 2|0261-5550000"},
      {"BANESTE", "Banco Éste", "   ", "", "BANCO ÉSTE|NULL|NULL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    DatosBanco b{QString::fromUtf8(c.codigo), QString::fromUtf8(c.descripcion), QString::fromUtf8(c.direccion),
                 QString::fromUtf8(c.telefonos)};
    ASSERT_TRUE(a.Guardar(b, true));
    EXPECT_EQ(guardado(QString::fromUtf8(c.codigo).toUpper()), QString::fromUtf8(c.guardado));
  }
  QStringList codigos;
  ASSERT_TRUE(a.Codigos(codigos));
  // Code order, not order of saving: BANESTE was saved after BANORTE but comes first.
  EXPECT_EQ(codigos, QStringList({"BANESTE", "BANORTE", "BANSUR", "DEF"}));
  // The same code twice is the database's refusal.
  EXPECT_FALSE(a.Guardar({QStringLiteral("BANSUR"), QStringLiteral("OTRO"), {}, {}}, true));
  EXPECT_EQ(guardado(QStringLiteral("BANSUR")), QStringLiteral("BANCO DEL SUR|AV. BOLIVAR|0212-5550101"));
  // Without a name nothing is written.
  EXPECT_FALSE(a.Guardar({QStringLiteral("VACIO"), QStringLiteral("   "), {}, {}}, true));
  EXPECT_EQ(guardado(QStringLiteral("VACIO")), QStringLiteral("(no está)"));
}

TEST_P(Bancos, CambiarUnBancoSoloTocaSuFila) {
  AlmacenBancos a(db_);
  DatosBanco b;
  // Asked for in lower case, yet the stored BANSUR must be found.
  ASSERT_EQ(a.Leer(QStringLiteral("bansur"), false, b), LecturaFicha::Leido);
  EXPECT_EQ(b.Descripcion, QStringLiteral("BANCO DEL SUR"));
  EXPECT_EQ(b.Telefonos, QStringLiteral("0212-5550101"));
  b.Direccion = QStringLiteral(" ");
  b.Telefonos = QStringLiteral("0212-5559999 ext. 4");
  ASSERT_TRUE(a.Guardar(b, false));
  EXPECT_EQ(guardado(QStringLiteral("BANSUR")), QStringLiteral("BANCO DEL SUR|NULL|0212-5559999 EXT. 4"));
  // An update that missed its key condition would show here, in the other bank's row.
  EXPECT_EQ(guardado(QStringLiteral("DEF")), QStringLiteral("BANCO PREDETERMINADO|NULL|NULL"));
  // A bank that is not there (deleted meanwhile) is no success.
  EXPECT_FALSE(a.Guardar({QStringLiteral("NOHAY"), QStringLiteral("X"), {}, {}}, false));
  EXPECT_EQ(a.Leer(QStringLiteral("NOHAY"), false, b), LecturaFicha::NoExiste);
  // With true the code need not exist; b held BANSUR's data earlier, so the empty name shows that
  // nothing carried over.
  ASSERT_EQ(a.Leer(QStringLiteral("NUEVO"), true, b), LecturaFicha::Leido);
  EXPECT_EQ(b.idBanco, QStringLiteral("NUEVO"));
  EXPECT_TRUE(b.Descripcion.isEmpty());
}

TEST_P(Bancos, ElBancoPredeterminadoNuncaSeElimina) {
  AlmacenBancos a(db_);
  for (const char* c : {"DEF", "def", " Def "}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(a.Eliminar(QString::fromLatin1(c)), AlmacenBancos::Eliminacion::Predeterminado);
  }
  EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'DEF'")), 1);
  EXPECT_EQ(a.Eliminar(QStringLiteral("NOHAY")), AlmacenBancos::Eliminacion::NoExiste);
}

TEST_P(Bancos, UnBancoEliminadoSeLlevaSuFormatoDeCheques) {
  sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANOESTE', 'BANCO DEL OESTE')"));
  // Both banks get the same fields 0 to 5, with X from 0 to 50, so a delete not limited to BANSUR
  // would lower the other bank's count from 6.
  for (int i = 0; i < 6; ++i) {
    fila(QStringLiteral("BANSUR"), i, 10 * i, 20, 300, "Arial", 10);
    fila(QStringLiteral("BANOESTE"), i, 10 * i, 20, 300, "Arial", 10);
  }
  AlmacenBancos a(db_);
  ASSERT_EQ(a.Eliminar(QStringLiteral("BANSUR")), AlmacenBancos::Eliminacion::Eliminado);
  EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'BANSUR'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANOESTE'")), 6);
  // A bank created again under the code starts from the built-in layout.
  sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANSUR', 'OTRO')"));
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR'")), 0);
}

TEST_P(Bancos, UnBancoConCuentasNoSeEliminaNiPierdeSuFormato) {
  sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CB-SUR-1', 'BANSUR', 'DEF')"));
  for (int i = 0; i < 6; ++i) fila(QStringLiteral("BANSUR"), i, 10 * i, 20, 300, "Arial", 10);
  AlmacenBancos a(db_);
  // The account still refers to BANSUR, so the bank's row cannot go, and its six layout rows must
  // survive with it.
  EXPECT_EQ(a.Eliminar(QStringLiteral("BANSUR")), AlmacenBancos::Eliminacion::Fallido);
  EXPECT_FALSE(a.UltimoError().isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("Bancos WHERE idBanco = 'BANSUR'")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR'")), 6);
  // A refused delete must also close its transaction, or later work on db_ would run inside it.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // Asked nothing while its transaction was open: the refusal is the
  // card's to tell.
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(Bancos);

}  // namespace

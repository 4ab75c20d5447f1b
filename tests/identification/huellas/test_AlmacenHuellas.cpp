// The enrolled fingerprints on each engine, worked by a station under the
// program's login: the tables' own rules, fingers stored sealed and read
// back, a re-enrolment that replaces the fingers (each once), a failure at
// each statement of the saving that leaves the old fingers as they were,
// the identification's gallery and the look-up of a code among the users
// and staff, where a sealed value copied from another record is refused.
#include "PruebaHuellas.h"

#include "cifrado/SecretosInstalacion.h"

namespace {

using Dedos = AlmacenHuellas::Dedos;

// The cases run on more than one engine, so the SQL written in them has to suit each; where the
// syntax differs, as it does for triggers, the fixture branches on motor().
class AlmacenDeHuellas : public PruebaHuellas {
 protected:
  // Hands back the outcome of the statement instead of asserting it, so that a refused INSERT can
  // be the expected result. It runs on db(), not on the station's connection.
  bool ejecutarAdmin(const QString& s) {
    QSqlQuery q(db());
    return q.exec(s);
  }
  // A trigger that makes `evento` on `tabla` fail while `condicion` holds.
  void fallar(const char* tabla, const char* evento, const QString& condicion) {
    // SQLite takes the condition in a WHEN clause and aborts with RAISE; the other engine has no
    // WHEN, so the test moves into the body and SIGNAL raises the error. Both use one fixed
    // trigger name, so a second call needs sinFalla() in between.
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER falla_huellas BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(QLatin1String(evento), QLatin1String(tabla), condicion));
    else
      sql(QStringLiteral("CREATE TRIGGER falla_huellas BEFORE %1 ON %2 FOR EACH ROW BEGIN IF %3 THEN SIGNAL SQLSTATE "
                         "'45000' SET MESSAGE_TEXT = 'falla'; END IF; END")
              .arg(QLatin1String(evento), QLatin1String(tabla), condicion));
  }
  void sinFalla() { sql(QStringLiteral("DROP TRIGGER falla_huellas")); }
  // A snapshot of both tables as text. The ORDER BY makes two snapshots comparable as lists, and
  // Plantilla is taken in its sealed form, so a row written again with other text would show as a
  // difference.
  QStringList todo() {
    return filas(QStringLiteral("SELECT idBioHuella, Modulo FROM BioHuellas ORDER BY idBioHuella")) +
           filas(QStringLiteral("SELECT idBioHuella, Dedo, Plantilla, Huella, TieneImagen FROM BioHuellas_Detalle "
                                "ORDER BY idBioHuella, Dedo"));
  }
};

TEST_P(AlmacenDeHuellas, LasTablasRefusanDedosFueraDeRangoYRepetidosYBorranEnCascada) {
  // The header goes in first because a finger needs one: the row for '{NADIE}' below is refused
  // for having none.
  sql(QStringLiteral("INSERT INTO BioHuellas (idBioHuella, Modulo) VALUES ('{A}', 'USUARIO')"));
  struct Caso {
    const char* fila;
    bool aceptada;
  } casos[] = {
      {"('{A}', 1, 'x', 0)", true},  {"('{A}', 10, 'x', 0)", true}, {"('{A}', 0, 'x', 0)", false},
      {"('{A}', 11, 'x', 0)", false}, {"('{A}', 1, 'y', 0)", false}, {"('{NADIE}', 2, 'x', 0)", false},
  };
  // The rows share one table and their order counts: the second row for finger 1 is refused only
  // because the first case has already stored that finger.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    EXPECT_EQ(ejecutarAdmin(QStringLiteral("INSERT INTO BioHuellas_Detalle (idBioHuella, Dedo, Plantilla, TieneImagen) "
                                           "VALUES ") +
                            QLatin1String(c.fila)),
              c.aceptada);
  }
  // Fingers 1 and 10, the two ends of the range; the four refused rows left nothing behind.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM BioHuellas_Detalle")), 2);
  // The station's own connection deletes the header: its fingers go too.
  ASSERT_TRUE(estacion_.EjecutarSQL(QStringLiteral("DELETE FROM BioHuellas WHERE idBioHuella = '{A}'")));
  // The DELETE named only the header table, so a count of 0 means the cascade ran. SQLite enforces
  // foreign keys per connection, which is why the station's connection does the deleting and not
  // db().
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM BioHuellas_Detalle")), 0);
}

TEST_P(AlmacenDeHuellas, UnaPersonaNuevaRecibeSuCodigoYSusDedosSelladosSinImagen) {
  // Finger 10 is given before finger 4, so the order read back further down cannot come from the
  // order of insertion.
  const QString codigo = enrolar(QStringLiteral("USUARIO"), {{10, "pulgar"}, {4, "indice"}});
  ASSERT_EQ(codigo.size(), 38);
  EXPECT_TRUE(codigo.startsWith(u'{') && codigo.endsWith(u'}'));
  EXPECT_EQ(codigo, codigo.toUpper());
  EXPECT_EQ(filas(QStringLiteral("SELECT Modulo FROM BioHuellas WHERE idBioHuella = '") + codigo + u'\''),
            QStringList{QStringLiteral("USUARIO")});
  // The columns are taken by position after splitting at '|': c[1] is Huella, c[2] TieneImagen and
  // c[3] the sealed Plantilla. A change to the SELECT has to be carried into those indexes.
  const QStringList detalle =
      filas(QStringLiteral("SELECT Dedo, Huella, TieneImagen, Plantilla FROM BioHuellas_Detalle ORDER BY Dedo"));
  ASSERT_EQ(detalle.size(), 2);
  for (const QString& f : detalle) {
    const QStringList c = f.split(u'|');
    EXPECT_EQ(c[1], QStringLiteral("NULL"));
    EXPECT_EQ(c[2], QStringLiteral("0"));
    EXPECT_TRUE(SecretosInstalacion::esSellado(c[3])) << c[3].toStdString();
    // The base64 form is looked for as well, since a template merely encoded would get past a
    // search for the plain text.
    EXPECT_FALSE(c[3].contains(QStringLiteral("indice")) || c[3].contains(QString::fromLatin1(QByteArray("indice").toBase64())));
  }
  // The fingers come back in numeric order: sorted as text, 10 would stand before 4.
  EXPECT_EQ(dedosGuardados(codigo), (QStringList{QStringLiteral("4:indice"), QStringLiteral("10:pulgar")}));
  // Nothing to store still gives the person a code and no finger.
  const QString vacio = enrolar(QStringLiteral("PERSONAL"), {});
  EXPECT_EQ(vacio.size(), 38);
  EXPECT_NE(vacio, codigo);
  EXPECT_TRUE(dedosGuardados(vacio).isEmpty());
}

TEST_P(AlmacenDeHuellas, VolverAEnrolarReemplazaLosDedosUnaVezCadaUno) {
  // The same second enrolment is saved twice. The first takes fingers 1, 2, 3 to 2 and 5; the
  // repeat finds 2 and 5 already stored, and would be refused as duplicates if the earlier rows
  // were not deleted before inserting.
  const QString codigo = enrolar(QStringLiteral("USUARIO"), {{1, "a"}, {2, "b"}, {3, "c"}});
  EXPECT_EQ(enrolar(QStringLiteral("PERSONAL"), {{2, "b2"}, {5, "e"}}, codigo), codigo);
  EXPECT_EQ(enrolar(QStringLiteral("PERSONAL"), {{2, "b2"}, {5, "e"}}, codigo), codigo);
  // Still a single header, whose Modulo has followed the latest enrolment from USUARIO to
  // PERSONAL.
  EXPECT_EQ(filas(QStringLiteral("SELECT idBioHuella, Modulo FROM BioHuellas")),
            QStringList{codigo + QStringLiteral("|PERSONAL")});
  // The raw rows are listed besides the read-back because dedosGuardados leaves out fingers it
  // cannot open, and a leftover row could hide that way.
  EXPECT_EQ(filas(QStringLiteral("SELECT Dedo FROM BioHuellas_Detalle ORDER BY Dedo")),
            (QStringList{QStringLiteral("2"), QStringLiteral("5")}));
  EXPECT_EQ(dedosGuardados(codigo), (QStringList{QStringLiteral("2:b2"), QStringLiteral("5:e")}));
}

TEST_P(AlmacenDeHuellas, UnFalloEnCadaSentenciaDejaLosDedosAnteriores) {
  const QString codigo = enrolar(QStringLiteral("USUARIO"), {{1, "a"}, {2, "b"}, {3, "c"}});
  // Counts the fingers the code holds just before each insert. The earlier three are deleted by
  // then, so the count is the number saved so far in this attempt: >= 0 fails the first finger, >=
  // 1 the second, >= 2 the third.
  const QString conteo = QStringLiteral("(SELECT COUNT(*) FROM BioHuellas_Detalle WHERE idBioHuella = NEW.idBioHuella) >= ");
  struct Caso {
    const char* nombre;
    const char* tabla;
    const char* evento;
    QString condicion;
    bool nueva;  // a person without a code yet
  } casos[] = {
      {"the header of a new person", "BioHuellas", "INSERT", QStringLiteral("1 = 1"), true},
      {"the header of a person enrolled", "BioHuellas", "UPDATE", QStringLiteral("1 = 1"), false},
      {"deleting the earlier fingers", "BioHuellas_Detalle", "DELETE", QStringLiteral("1 = 1"), false},
      {"the first finger", "BioHuellas_Detalle", "INSERT", conteo + u'0', false},
      {"the second finger", "BioHuellas_Detalle", "INSERT", conteo + u'1', false},
      {"the last finger", "BioHuellas_Detalle", "INSERT", conteo + u'2', false},
      {"a finger of a new person", "BioHuellas_Detalle", "INSERT", QStringLiteral("1 = 1"), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QStringList antes = todo();
    fallar(c.tabla, c.evento, c.condicion);
    // Emptied for each case, so the error found below belongs to this attempt and not to the one
    // before.
    mensajes_.limpiar();
    AlmacenHuellas a(estacion_);
    QString cod = c.nueva ? QString() : codigo;
    EXPECT_FALSE(a.Guardar(QStringLiteral("PERSONAL"), cod, {{4, "d"}, {5, "e"}, {6, "f"}}));
    // Guardar takes the code by reference. After a failure a new person must still have none, or
    // the caller would keep a code with no header behind it.
    EXPECT_EQ(cod, c.nueva ? QString() : codigo);
    // Level 0 shows the failed saving closed its transaction; one left open would take the next
    // case's statements into it.
    EXPECT_EQ(estacion_.NivelTransaccion(), 0);
    EXPECT_FALSE(mensajes_.preguntas().empty()) << "the error is shown";
    sinFalla();
    EXPECT_EQ(todo(), antes);
  }
  EXPECT_EQ(dedosGuardados(codigo), (QStringList{QStringLiteral("1:a"), QStringLiteral("2:b"), QStringLiteral("3:c")}));
}

TEST_P(AlmacenDeHuellas, UnaPlantillaCopiadaAOtroCodigoODedoNoSeLee) {
  const QString ana = enrolar(QStringLiteral("USUARIO"), {{1, "ana"}});
  const QString luis = enrolar(QStringLiteral("USUARIO"), {{2, "luis"}});
  // Ana's sealed template copied onto Luis's code and onto another finger of hers.
  sql(QStringLiteral("INSERT INTO BioHuellas_Detalle (idBioHuella, Dedo, Plantilla, TieneImagen) SELECT '%1', 7, "
                     "Plantilla, 0 FROM BioHuellas_Detalle WHERE idBioHuella = '%2'")
          .arg(luis, ana));
  // Ana has one row at this point, so the SELECT copies one. The handwritten finger 9 has to come
  // afterwards, or two rows would be inserted for finger 8.
  sql(QStringLiteral("INSERT INTO BioHuellas_Detalle (idBioHuella, Dedo, Plantilla, TieneImagen) SELECT idBioHuella, 8, "
                     "Plantilla, 0 FROM BioHuellas_Detalle WHERE idBioHuella = '%1'")
          .arg(ana));
  sql(QStringLiteral("INSERT INTO BioHuellas_Detalle (idBioHuella, Dedo, Plantilla, TieneImagen) VALUES ('%1', 9, "
                     "'texto a mano', 0)")
          .arg(ana));
  EXPECT_EQ(dedosGuardados(luis), QStringList{QStringLiteral("2:luis")});
  EXPECT_EQ(dedosGuardados(ana), QStringList{QStringLiteral("1:ana")});
  AlmacenHuellas a(estacion_);
  QVector<ILectorHuellas::PlantillaGaleria> g;
  // Rows that do not open are left out and the load still succeeds: of the five stored, only Ana's
  // finger 1 and Luis's finger 2 reach the gallery.
  ASSERT_TRUE(a.CargarGaleria(QStringLiteral("USUARIO"), g));
  ASSERT_EQ(g.size(), 2);
  for (const auto& p : g) EXPECT_EQ(p.plantilla, p.clave == ana ? QByteArray("ana") : QByteArray("luis"));
}

TEST_P(AlmacenDeHuellas, LaGaleriaEsLaDelModuloEnOrdenDeCodigoYDedo) {
  sql(QStringLiteral("INSERT INTO BioHuellas (idBioHuella, Modulo) VALUES ('{B}', 'USUARIO'), ('{A}', 'USUARIO'), "
                     "('{C}', 'PERSONAL')"));
  struct Fila {
    const char* codigo;
    int dedo;
  } orden[] = {{"{B}", 7}, {"{A}", 9}, {"{C}", 1}, {"{B}", 2}, {"{A}", 3}};
  // Codes and fingers are inserted interleaved, and each template spells its own code and finger,
  // such as {B}7, so a template paired with the wrong row would show. The char arithmetic holds
  // for one-digit fingers only.
  for (const Fila& f : orden)
    sql(QStringLiteral("INSERT INTO BioHuellas_Detalle (idBioHuella, Dedo, Plantilla, TieneImagen) VALUES ('%1', %2, "
                       "'%3', 0)")
            .arg(QLatin1String(f.codigo))
            .arg(f.dedo)
            .arg(AlmacenHuellas::SellarPlantilla(QLatin1String(f.codigo), f.dedo, QByteArray(f.codigo) + char('0' + f.dedo))));
  auto galeria = [&](const char* modulo) {
    AlmacenHuellas a(estacion_);
    QVector<ILectorHuellas::PlantillaGaleria> g;
    EXPECT_TRUE(a.CargarGaleria(QLatin1String(modulo), g));
    QStringList r;
    for (const auto& p : g) r << p.clave + QString::number(p.dedo) + u'=' + QString::fromLatin1(p.plantilla);
    return r;
  };
  EXPECT_EQ(galeria("USUARIO"), (QStringList{QStringLiteral("{A}3={A}3"), QStringLiteral("{A}9={A}9"),
                                             QStringLiteral("{B}2={B}2"), QStringLiteral("{B}7={B}7")}));
  EXPECT_EQ(galeria("PERSONAL"), QStringList{QStringLiteral("{C}1={C}1")});
  // An empty module means no filter, giving all five fingers, while an unknown one gives an empty
  // gallery and still reports success.
  EXPECT_EQ(galeria("").size(), 5);
  EXPECT_TRUE(galeria("OTRO").isEmpty());
}

TEST_P(AlmacenDeHuellas, UnCodigoSeBuscaSoloEnElValorSelladoParaCadaRegistro) {
  grupo(QStringLiteral("G"));
  usuario(QStringLiteral("ANA"), QStringLiteral("G"));
  usuario(QStringLiteral("LUIS"), QStringLiteral("G"));
  // Eva gets no sealed value of her own; the UPDATE below copies Ana's. Its inner SELECT is
  // wrapped as table T because MySQL refuses a plain subquery on the table being updated.
  usuario(QStringLiteral("EVA"), QStringLiteral("G"));
  huellaUsuario(QStringLiteral("ANA"), QStringLiteral("{ANA}"));
  huellaUsuario(QStringLiteral("LUIS"), QStringLiteral("{LUIS}"));
  // Eva's field holds Ana's sealed value, copied.
  sql(QStringLiteral("UPDATE Usuarios SET BioHuella = (SELECT BioHuella FROM (SELECT BioHuella FROM Usuarios WHERE "
                     "idUsuario = 'ANA') T) WHERE idUsuario = 'EVA'"));
  personal(QStringLiteral("P1"), QStringLiteral("PEDRO"), QStringLiteral("{PEDRO}"));
  struct Caso {
    const AlmacenHuellas::Tabla* tabla;
    const char* codigo;
    AlmacenHuellas::Busqueda resultado;
    const char* clave;
    const char* descripcion;
  } casos[] = {
      {&AlmacenHuellas::TablaUsuarios(), "{ANA}", AlmacenHuellas::Busqueda::Encontrado, "ANA", "USUARIO ANA"},
      {&AlmacenHuellas::TablaUsuarios(), "{LUIS}", AlmacenHuellas::Busqueda::Encontrado, "LUIS", "USUARIO LUIS"},
      {&AlmacenHuellas::TablaUsuarios(), "{PEDRO}", AlmacenHuellas::Busqueda::NoEncontrado, "", ""},
      {&AlmacenHuellas::TablaUsuarios(), "{NADIE}", AlmacenHuellas::Busqueda::NoEncontrado, "", ""},
      {&AlmacenHuellas::TablaUsuarios(), "", AlmacenHuellas::Busqueda::NoEncontrado, "", ""},
      {&AlmacenHuellas::TablaPersonal(), "{PEDRO}", AlmacenHuellas::Busqueda::Encontrado, "P1", "PEDRO"},
      {&AlmacenHuellas::TablaPersonal(), "{ANA}", AlmacenHuellas::Busqueda::NoEncontrado, "", ""},
  };
  // Ana's and Eva's rows now hold the same sealed text, yet {ANA} must answer ANA, the record it
  // was sealed for. {PEDRO} and {ANA} are also sought in the other table, where they must not be
  // found.
  AlmacenHuellas a(estacion_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Both outputs start with a value that is never expected, so a search without result has to
    // clear them and not just leave them alone.
    QString clave = QStringLiteral("x");
    QString descripcion = QStringLiteral("x");
    EXPECT_EQ(a.BuscarEnTabla(*c.tabla, QLatin1String(c.codigo), clave, descripcion), c.resultado);
    EXPECT_EQ(clave, QLatin1String(c.clave));
    EXPECT_EQ(descripcion, QString::fromUtf8(c.descripcion));
  }
}

TEST(TablasDeHuellas, SoloLasDeUsuariosYPersonalSellados) {
  // An empty aceptada means the combination is refused. All five values have to match together:
  // the right table with another description column, another field or the unsealed flag is turned
  // down.
  struct Caso {
    const char *tabla, *clave, *descripcion;
    bool encriptado;
    const char* campo;
    const char* aceptada;
  } casos[] = {
      {"Usuarios", "idUsuario", "Descripcion", true, "BioHuella", "Usuarios"},
      {"usuarios", "IDUSUARIO", "descripcion", true, "biohuella", "Usuarios"},
      {"Personal", "idPersonal", "Nombre", true, "BioHuella", "Personal"},
      {"Usuarios", "idUsuario", "Descripcion", false, "BioHuella", ""},
      {"Usuarios", "idUsuario", "Contrasena", true, "BioHuella", ""},
      {"Usuarios", "idUsuario", "Descripcion", true, "Contrasena", ""},
      {"Clientes", "idCliente", "Descripcion", true, "BioHuella", ""},
      {"Usuarios; DROP TABLE Usuarios", "idUsuario", "Descripcion", true, "BioHuella", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    const auto t = AlmacenHuellas::TablaConocida(QLatin1String(c.tabla), QLatin1String(c.clave),
                                                 QLatin1String(c.descripcion), c.encriptado, QLatin1String(c.campo));
    // An accepted table comes back in its own spelling, so "usuarios" gives "Usuarios" and the
    // caller's text is not what gets passed on.
    EXPECT_EQ(t ? t->nombre : QString(), QLatin1String(c.aceptada));
  }
}

TEST(PlantillasSelladas, SeAbrenSoloParaSuCodigoYDedo) {
  EntornoTemporal entorno;
  // The length is given because the data starts with a zero byte, where a plain C string would
  // end: 2 bytes and the 9 letters make 11.
  const QString s = AlmacenHuellas::SellarPlantilla(QStringLiteral("{A}"), 3, QByteArray("\x00\x01plantilla", 11));
  ASSERT_FALSE(s.isEmpty());
  // Sealed for {A} and opened for {a}: the case of the code does not matter, while another code,
  // another finger or a shortened text yields nothing.
  EXPECT_EQ(AlmacenHuellas::AbrirPlantilla(QStringLiteral("{a}"), 3, s), QByteArray("\x00\x01plantilla", 11));
  EXPECT_FALSE(AlmacenHuellas::AbrirPlantilla(QStringLiteral("{B}"), 3, s));
  EXPECT_FALSE(AlmacenHuellas::AbrirPlantilla(QStringLiteral("{A}"), 4, s));
  EXPECT_FALSE(AlmacenHuellas::AbrirPlantilla(QStringLiteral("{A}"), 3, s.left(s.size() - 2)));
  // A finger out of range or an empty template is answered with an empty string, so callers of
  // SellarPlantilla have to check for it before storing.
  EXPECT_TRUE(AlmacenHuellas::SellarPlantilla(QStringLiteral("{A}"), 11, "x").isEmpty());
  EXPECT_TRUE(AlmacenHuellas::SellarPlantilla(QStringLiteral("{A}"), 1, QByteArray()).isEmpty());
  // Has to stay after the other checks: from here on the environment is a different one, and the
  // text sealed above no longer opens even with the right code and finger.
  EntornoTemporal otra;
  EXPECT_FALSE(AlmacenHuellas::AbrirPlantilla(QStringLiteral("{A}"), 3, s)) << "another installation's key";
}

// Only the TEST_P cases depend on this; the two suites just above are plain TESTs, need no
// database and run once.
VELMORA_EN_CADA_MOTOR(AlmacenDeHuellas);

}  // namespace

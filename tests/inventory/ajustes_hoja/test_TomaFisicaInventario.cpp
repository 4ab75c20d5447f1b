// The count sheet on each engine: the template written and opened, a sheet
// read, checked and added to an area's counts in one transaction (added to
// what is there, never deleting), a file applied once only, and one bad row
// refusing the file, named, with nothing written.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "HojaHecha.h"
#include "PruebaItems.h"
#include "ajustes/LectorHojaConteo.h"
#include "ajustes/TomasInventario.h"
#include "ajustes/clsIE_TomaFisicaInventario.h"
#include "clsRecordset.h"

namespace {

std::string S(const QString& t) { return t.toStdString(); }

// Items of inventory DEF, each with its main unit UND: 00123 (and CAJA), 123
// (and PAQ, DEF and BULTO: the package unit is BULTO, first by code), X (UND
// only), Y and Ñandú-1 (and CAJA), the serialised S, the hidden H, the
// composite K and P, whose units are not in this inventory. X's department
// sorts first, Ñandú-1's last.
class TomaFisica : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'TIENDA', 'Tienda')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, DisponibleAjuste) VALUES "
                       "('DEF', 'CERRADO', 'Cerrado', 0)"));
    departamento(QStringLiteral("AAA"));
    departamento(QStringLiteral("ZZZ"));
    for (const char* i : {"00123", "123", "X", "Y", "Ñandú-1", "P"}) item(QString::fromUtf8(i));
    item(QStringLiteral("S"), 0, true);
    item(QStringLiteral("H"), 0, false, true);
    item(QStringLiteral("K"), 1);
    // X first in the pre-filled sheet: its department sorts first.
    sql(QStringLiteral("UPDATE Items SET idDepartamento = 'AAA' WHERE idItem = 'X'"));
    sql(QStringLiteral("UPDATE Items SET idDepartamento = 'ZZZ' WHERE idItem = 'Ñandú-1'"));
    for (const char* i : {"00123", "123", "X", "Y", "Ñandú-1", "S", "H", "K"})
      unidad(QString::fromUtf8(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    unidad(QStringLiteral("P"), QStringLiteral("UND"), true);
    for (const char* i : {"00123", "Y", "Ñandú-1", "S"})
      unidad(QString::fromUtf8(i), QStringLiteral("CAJA"), false, QStringLiteral("DEF"));
    for (const char* u : {"PAQ", "DEF", "BULTO"})
      unidad(QStringLiteral("123"), QString::fromLatin1(u), false, QStringLiteral("DEF"));
    hoja_ = dir_.filePath(QStringLiteral("conteo.xlsx"));
  }

  clsIE_TomaFisicaInventario nueva(clsDB& db) {
    clsIE_TomaFisicaInventario t(db, QStringLiteral("DEF"), QStringLiteral("CONTADOR"));
    t.Verificador([this](qint32 p) {
      permisos_.push_back(p);
      return permitido_;
    });
    t.Abridor([this](const QString& ruta) {
      abiertas_ << ruta;
      return abre_;
    });
    return t;
  }
  clsIE_TomaFisicaInventario nueva() { return nueva(db_); }

  // A whole load: Procesar, then Iniciar when it passed.
  bool cargar(const QString& ruta, const char* area = "PASILLO", const char* deposito = "DEF") {
    clsIE_TomaFisicaInventario t = nueva();
    t.rutaArchivo(ruta);
    if (!t.Procesar({}, QString::fromUtf8(area), QString::fromLatin1(deposito))) return false;
    return t.Iniciar({}, QString::fromUtf8(area));
  }

  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  // Every count row, to compare, sorted here (the engines' collations
  // place "Ñ" apart).
  QString foto() {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cant FROM "
                          "AjusteInventarioTomas"));
    QStringList t;
    while (q.next())
      t << QStringLiteral("%1/%2/%3/%4/%5/%6=%7")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString(), clsRecordset::MontoDe(q.value(6)).toString());
    t.sort();
    return t.join(u' ');
  }
  int registradas() { return cuantos(QStringLiteral("AjusteInventarioHojas")); }

  // The cells: a number, a numeric text, the code "00123", an empty
  // cell, -2 and 2.5, a text that is no number, a code twice, and a code
  // with nothing counted.
  void hojaDeCeldas(const QString& ruta) {
    EscribirHojaHecha(ruta, {{txt("00123"), num(5), nada()},
                             {num(123), txt("7"), num(-2)},
                             {txt("X"), num(2.5), txt("dos")},
                             {txt("Y"), blanco(), num(0)},
                             {txt("00123"), num(0.5), nada()},
                             {txt("X"), nada(), nada()}});
  }

  QTemporaryDir dir_;
  QString hoja_;
  bool permitido_ = true;
  bool abre_ = true;
  std::vector<qint32> permisos_;
  QStringList abiertas_;
};

TEST_P(TomaFisica, LasCeldasDeLaHojaSeSumanALoContado) {
  // Counts already there: this area's, another area's and another
  // inventory's; none of them goes.
  TomasInventario tomas(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(tomas.Agregar({QStringLiteral("PASILLO"), QStringLiteral("DEF"), QStringLiteral("00123"),
                           QStringLiteral("UND")},
                          m("1"), motivo),
            TomasInventario::Resultado::Guardado)
      << S(motivo);
  ASSERT_EQ(tomas.Agregar({QStringLiteral("FONDO"), QStringLiteral("DEF"), QStringLiteral("X"), QStringLiteral("UND")},
                          m("3"), motivo),
            TomasInventario::Resultado::Guardado)
      << S(motivo);

  hojaDeCeldas(hoja_);
  clsIE_TomaFisicaInventario t = nueva();
  t.rutaArchivo(hoja_);
  QStringList progreso;
  ASSERT_TRUE(t.Procesar([&](const QString& p) { progreso << p; }, QStringLiteral("pasillo"), QStringLiteral("DEF")))
      << S(t.Motivo());
  EXPECT_EQ(t.NumeroRenglones(), 6);
  ASSERT_EQ(t.Renglones().size(), 6);
  // Checked: the stored code, the units each count goes to.
  const auto& r = t.Renglones();
  EXPECT_EQ(r[1].Codigo, QStringLiteral("123"));
  EXPECT_EQ(r[1].UnidadPrincipal, QStringLiteral("UND"));
  EXPECT_EQ(r[1].UnidadEmpaque, QStringLiteral("BULTO"));
  EXPECT_EQ(r[3].UnidadEmpaque, QStringLiteral("CAJA"));
  EXPECT_EQ(r[2].UnidadEmpaque, QString());
  EXPECT_EQ(r[0].Area, QStringLiteral("PASILLO"));
  EXPECT_EQ(r[0].Capa, QStringLiteral("DEF"));
  EXPECT_TRUE(progreso.contains(QStringLiteral("Analizando fila 10")));
  // Nothing is written before Iniciar.
  EXPECT_EQ(registradas(), 0);

  ASSERT_TRUE(t.Iniciar([&](const QString& p) { progreso << p; }, QStringLiteral("PASILLO"))) << S(t.Motivo());
  EXPECT_TRUE(progreso.contains(QStringLiteral("Realizando transacción")));
  EXPECT_EQ(t.RenglonesAgregados(), 6);
  EXPECT_EQ(S(mensajes_.ultima().texto), "Operación realizada con éxito: \n\nRenglones agregados: 6 de 6");
  // Stored as the sheet has them: -2 and 0 too; the code twice summed with
  // the count that was there.
  EXPECT_EQ(S(foto()),
            "DEF/FONDO/DEF/X/UND/DEF=3 DEF/PASILLO/DEF/00123/UND/DEF=6.5 DEF/PASILLO/DEF/123/BULTO/DEF=-2 "
            "DEF/PASILLO/DEF/123/UND/DEF=7 DEF/PASILLO/DEF/X/UND/DEF=2.5 DEF/PASILLO/DEF/Y/CAJA/DEF=0");
  EXPECT_EQ(registradas(), 1);
  EXPECT_EQ(S(valor(QStringLiteral("SELECT Digesto FROM AjusteInventarioHojas")).toString()), S(t.Digestos().value(0)));
  EXPECT_EQ(valor(QStringLiteral("SELECT Renglones FROM AjusteInventarioHojas")).toInt(), 6);
  EXPECT_EQ(S(valor(QStringLiteral("SELECT idUsuario FROM AjusteInventarioHojas")).toString()), "CONTADOR");
  // Every step checked the adjustments right.
  EXPECT_EQ(permisos_, (std::vector<qint32>{20057, 20057}));
}

TEST_P(TomaFisica, LasHojasDeOtroProgramaSeCarganIgual) {
  // Saved by a spreadsheet program, as .xlsx and as .xls (read apart).
  for (const char* archivo : {"conteo_gnumeric.xlsx", "conteo_gnumeric.xls"}) {
    SCOPED_TRACE(archivo);
    sql(QStringLiteral("DELETE FROM AjusteInventarioTomas"));
    sql(QStringLiteral("DELETE FROM AjusteInventarioHojas"));
    ASSERT_TRUE(cargar(QStringLiteral(HOJA_DATOS "/") + QString::fromLatin1(archivo), "ESTANTE 2", "TIENDA"))
        << S(mensajes_.ultima().texto);
    EXPECT_EQ(S(foto()),
              "DEF/ESTANTE_2/TIENDA/00123/UND/DEF=5 DEF/ESTANTE_2/TIENDA/123/BULTO/DEF=-2 "
              "DEF/ESTANTE_2/TIENDA/123/UND/DEF=7 DEF/ESTANTE_2/TIENDA/X/UND/DEF=2.5 "
              "DEF/ESTANTE_2/TIENDA/Y/CAJA/DEF=0 DEF/ESTANTE_2/TIENDA/Ñandú-1/CAJA/DEF=0.5 "
              "DEF/ESTANTE_2/TIENDA/Ñandú-1/UND/DEF=0.5");
  }
}

TEST_P(TomaFisica, UnArchivoYaAplicadoSeRechaza) {
  hojaDeCeldas(hoja_);
  ASSERT_TRUE(cargar(hoja_)) << S(mensajes_.ultima().texto);
  const QString antes = foto();
  // The same bytes under another name, into another area: refused, nothing
  // written.
  const QString copia = dir_.filePath(QStringLiteral("otra vez.xlsx"));
  ASSERT_TRUE(QFile::copy(hoja_, copia));
  for (const char* area : {"PASILLO", "FONDO"}) {
    SCOPED_TRACE(area);
    EXPECT_FALSE(cargar(copia, area));
    EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("Esta hoja de conteo ya se aplicó a este inventario")))
        << S(mensajes_.ultima().texto);
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("(área PASILLO)"))) << S(mensajes_.ultima().texto);
    EXPECT_EQ(S(foto()), S(antes));
    EXPECT_EQ(registradas(), 1);
  }
  // Read twice by one object, it is one file.
  clsIE_TomaFisicaInventario t = nueva();
  const QString otra = dir_.filePath(QStringLiteral("otra.xlsx"));
  EscribirHojaHecha(otra, {{txt("X"), num(1), nada()}});
  t.rutaArchivo(otra);
  ASSERT_TRUE(t.Procesar({}, QStringLiteral("FONDO"), QStringLiteral("DEF"))) << S(t.Motivo());
  EXPECT_FALSE(t.Procesar({}, QStringLiteral("FONDO"), QStringLiteral("DEF")));
  EXPECT_EQ(t.NumeroRenglones(), 1);
  // Another file is a new one.
  ASSERT_TRUE(t.Iniciar({}, QStringLiteral("FONDO"))) << S(t.Motivo());
  EXPECT_EQ(registradas(), 2);
  EXPECT_TRUE(foto().contains(QStringLiteral("DEF/FONDO/DEF/X/UND/DEF=1")));
}

TEST_P(TomaFisica, UnaFilaMalaNoEscribeNadaYSeNombra) {
  TomasInventario tomas(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(tomas.Agregar({QStringLiteral("PASILLO"), QStringLiteral("DEF"), QStringLiteral("X"), QStringLiteral("UND")},
                          m("4"), motivo),
            TomasInventario::Resultado::Guardado)
      << S(motivo);
  const QString antes = foto();
  const struct {
    const char* caso;
    FilaHecha mala;
    const char* deposito;
    int fila;
  } casos[] = {
      {"unknown code", {txt("NOESTA"), num(1), nada()}, "DEF", 9},
      {"serialised", {txt("S"), num(1), nada()}, "DEF", 9},
      {"hidden", {txt("H"), num(1), nada()}, "DEF", 9},
      {"composite", {txt("K"), num(1), nada()}, "DEF", 9},
      {"no unit in this inventory", {txt("P"), num(1), nada()}, "DEF", 9},
      {"packages without a package unit", {txt("X"), num(1), num(2)}, "DEF", 9},
      {"a count too large", {txt("X"), num(1e300), nada()}, "DEF", 9},
      // The warehouse is checked with the rows: the first row is named.
      {"a warehouse closed to adjustments", {txt("X"), num(1), nada()}, "CERRADO", 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString ruta = dir_.filePath(QStringLiteral("mala.xlsx"));
    QFile::remove(ruta);
    EscribirHojaHecha(ruta, {{txt("00123"), num(5), nada()},
                             {txt("123"), num(1), num(1)},
                             {txt("Y"), nada(), num(1)},
                             {txt("X"), num(2), nada()},
                             c.mala,
                             {txt("00123"), num(1), nada()}});
    mensajes_.limpiar();
    EXPECT_FALSE(cargar(ruta, "PASILLO", c.deposito));
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_TRUE(mensajes_.ultima().texto.startsWith(
        QStringLiteral("No se pudo procesar la siguiente fila: %1 en el archivo suministrado.").arg(c.fila)))
        << S(mensajes_.ultima().texto);
    EXPECT_EQ(S(mensajes_.ultima().titulo), "Error de validación");
    EXPECT_EQ(S(foto()), S(antes));
    EXPECT_EQ(registradas(), 0);
  }
}

TEST_P(TomaFisica, LoQueNoSeLeeNoEscribeNada) {
  const QString texto = dir_.filePath(QStringLiteral("texto.xlsx"));
  {
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("00123;5\n");
  }
  for (const QString& ruta : {texto, QStringLiteral(HOJA_DATOS "/xls_que_tumba_al_lector.xls"),
                              dir_.filePath(QStringLiteral("no-existe.xlsx"))}) {
    SCOPED_TRACE(S(ruta));
    EXPECT_FALSE(cargar(ruta));
    EXPECT_FALSE(mensajes_.ultima().texto.isEmpty());
  }
  EXPECT_EQ(S(mensajes_.ultima().texto), S(LectorHojaConteo::kTextoFormatoIncorrecto));
  EXPECT_EQ(S(foto()), "");
  EXPECT_EQ(registradas(), 0);

  // No area, no file, no right: nothing is read.
  hojaDeCeldas(hoja_);
  clsIE_TomaFisicaInventario t = nueva();
  EXPECT_FALSE(t.Procesar({}, QStringLiteral("PASILLO"), QStringLiteral("DEF")));
  t.rutaArchivo(hoja_);
  EXPECT_FALSE(t.Procesar({}, QStringLiteral("  "), QStringLiteral("DEF")));
  EXPECT_EQ(S(t.Motivo()), "Debe colocar primero un valor en el campo módulo");
  permitido_ = false;
  EXPECT_FALSE(t.Procesar({}, QStringLiteral("PASILLO"), QStringLiteral("DEF")));
  EXPECT_FALSE(t.Iniciar({}, QStringLiteral("PASILLO")));
  EXPECT_EQ(t.NumeroRenglones(), 0);
  EXPECT_EQ(registradas(), 0);
}

TEST_P(TomaFisica, UnaHojaVaciaSoloSeRegistra) {
  EscribirHojaHecha(hoja_, {{nada(), num(5), nada()}, {txt("X"), num(1), nada()}});
  ASSERT_TRUE(cargar(hoja_)) << S(mensajes_.ultima().texto);
  EXPECT_EQ(S(mensajes_.ultima().texto), "Operación realizada con éxito: \n\nRenglones agregados: 0 de 0");
  EXPECT_EQ(S(foto()), "");
  EXPECT_EQ(registradas(), 1);
}

TEST_P(TomaFisica, DosEstacionesConLaMismaHojaLaAplicanUnaVez) {
  hojaDeCeldas(hoja_);
  // Messages from both stations at once.
  struct Mensajes : IServicioMensajes {
    std::mutex candado;
    QStringList textos;
    int MsgBox(const QString& texto, int estilo, const QString&) override {
      const std::lock_guard<std::mutex> l(candado);
      textos << texto;
      return ServicioMensajes::respuestaSegura(estilo);
    }
    bool InputBox(const QString&, const QString&, QString&) override { return false; }
  } mensajes;
  ServicioMensajes::establecer(&mensajes);
  std::atomic<int> aplicadas{0};
  EstacionesALaVez(base(), 2, [&](int, clsDB& db) {
    clsIE_TomaFisicaInventario t(db, QStringLiteral("DEF"), QStringLiteral("CONTADOR"));
    t.Verificador([](qint32) { return true; });
    t.rutaArchivo(hoja_);
    if (t.Procesar({}, QStringLiteral("PASILLO"), QStringLiteral("DEF")) && t.Iniciar({}, QStringLiteral("PASILLO")))
      ++aplicadas;
  });
  ServicioMensajes::establecer(&mensajes_);
  EXPECT_EQ(aplicadas.load(), 1) << S(mensajes.textos.join(QStringLiteral(" | ")));
  EXPECT_EQ(registradas(), 1);
  EXPECT_EQ(S(foto()),
            "DEF/PASILLO/DEF/00123/UND/DEF=5.5 DEF/PASILLO/DEF/123/BULTO/DEF=-2 DEF/PASILLO/DEF/123/UND/DEF=7 "
            "DEF/PASILLO/DEF/X/UND/DEF=2.5 DEF/PASILLO/DEF/Y/CAJA/DEF=0");
  EXPECT_EQ(mensajes.textos.filter(QStringLiteral("ya se aplicó")).size(), 1) << S(mensajes.textos.join(u'|'));
}

TEST_P(TomaFisica, UnaCargaCortadaNoDejaNadaYSePuedeRepetir) {
  hojaDeCeldas(hoja_);
  TomasInventario tomas(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(tomas.Agregar({QStringLiteral("PASILLO"), QStringLiteral("DEF"), QStringLiteral("X"), QStringLiteral("UND")},
                          m("4"), motivo),
            TomasInventario::Resultado::Guardado)
      << S(motivo);
  const QString antes = foto();
  // Killed with every row written and the commit not yet made.
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    clsIE_TomaFisicaInventario t(db, QStringLiteral("DEF"), QStringLiteral("CONTADOR"));
    t.Verificador([](qint32) { return true; });
    t.rutaArchivo(hoja_);
    if (!t.Procesar({}, QStringLiteral("PASILLO"), QStringLiteral("DEF"))) return;
    t.Iniciar(
        [&](const QString& p) {
          if (p == QStringLiteral("Finalizando transacción")) detenerse();
        },
        QStringLiteral("PASILLO"));
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  EXPECT_EQ(S(foto()), S(antes));
  EXPECT_EQ(registradas(), 0);
  // The file was not applied: it loads now, once.
  ASSERT_TRUE(cargar(hoja_)) << S(mensajes_.ultima().texto);
  EXPECT_EQ(registradas(), 1);
  EXPECT_TRUE(foto().contains(QStringLiteral("DEF/PASILLO/DEF/X/UND/DEF=6.5"))) << S(foto());
}

TEST_P(TomaFisica, LaPlantillaSeEscribeYSeAbre) {
  // Yes: our heading, then the countable items of the inventory by
  // department, brand and code, codes as text.
  const QString ruta = dir_.filePath(QStringLiteral("plantilla.xlsx"));
  clsIE_TomaFisicaInventario t = nueva();
  mensajes_.responder(vb::Yes);
  ASSERT_TRUE(t.AbrirPlantilla(ruta)) << S(t.Motivo());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(S(mensajes_.preguntas().front().texto), "¿Desea incluir los datos?");
  EXPECT_EQ(mensajes_.preguntas().front().estilo & vb::DefaultButton2, vb::DefaultButton2);
  EXPECT_EQ(abiertas_, QStringList{ruta});
  EXPECT_EQ(t.RutaPlantilla(), ruta);
  const auto leida = LectorHojaConteo::Leer(ruta);
  ASSERT_TRUE(leida.ok) << S(leida.error);
  QStringList codigos;
  for (const auto& r : leida.renglones) {
    codigos << r.codigo;
    EXPECT_FALSE(r.cantidad.has_value());
  }
  EXPECT_EQ(S(codigos.join(u',')), "X,00123,123,Y,Ñandú-1");

  // No: the same workbook without rows. Unanswered is No.
  const QString vacia = dir_.filePath(QStringLiteral("vacia.xlsx"));
  ASSERT_TRUE(nueva().AbrirPlantilla(vacia));
  const auto sinDatos = LectorHojaConteo::Leer(vacia);
  ASSERT_TRUE(sinDatos.ok);
  EXPECT_TRUE(sinDatos.renglones.isEmpty());

  // Not opened: told where it is.
  abre_ = false;
  clsIE_TomaFisicaInventario u = nueva();
  EXPECT_FALSE(u.AbrirPlantilla(dir_.filePath(QStringLiteral("cerrada.xlsx"))));
  EXPECT_TRUE(QFile::exists(dir_.filePath(QStringLiteral("cerrada.xlsx"))));
  EXPECT_TRUE(u.Motivo().contains(QStringLiteral("cerrada.xlsx"))) << S(u.Motivo());

  // Without the right nothing is asked or written.
  permitido_ = false;
  mensajes_.limpiar();
  EXPECT_FALSE(nueva().AbrirPlantilla(dir_.filePath(QStringLiteral("sin.xlsx"))));
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("sin.xlsx"))));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_NE(mensajes_.ultima().texto, QStringLiteral("¿Desea incluir los datos?"));
}

TEST_P(TomaFisica, LaUnidadDeEmpaque) {
  const struct {
    const char* item;
    bool empaque;
    bool esperado;
    const char* unidad;  // what idUnidad holds after
  } casos[] = {
      {"123", true, true, "BULTO"}, {"00123", true, true, "CAJA"}, {"X", true, false, "sin tocar"},
      {"123", false, false, "sin tocar"}, {"NOESTA", true, false, "sin tocar"},
      // Serialised: the unit is told, the answer is no.
      {"S", true, false, "CAJA"},
  };
  clsIE_TomaFisicaInventario t = nueva();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    QString unidad = QStringLiteral("sin tocar");
    EXPECT_EQ(t.AplicaActualizacionUnidadAlterna(QString::fromLatin1(c.item), c.empaque, unidad), c.esperado);
    EXPECT_EQ(S(unidad), c.unidad);
  }
}

VELMORA_EN_CADA_MOTOR(TomaFisica);

}  // namespace

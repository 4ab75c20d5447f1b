// The rules by which a department's items sell only with items of another
// department, read from the shipped tables on each engine: what a sale must
// hold, what counts towards it, and who may let an unmet rule pass.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServiciosFalsos.h"
#include "lineas/clsRenglonFactura.h"
#include "servicios/DepartamentosRequeridos.h"

namespace {

struct Linea {
  const char* departamento;
  const char* cant;
  bool quitado = false;
};

Monto m(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

void llenar(clsRenglonFactura& r, std::initializer_list<Linea> lineas) {
  for (const Linea& l : lineas) {
    LineaVenta v;
    v.idItem = QStringLiteral("X");
    v.idDepartamento = QString::fromLatin1(l.departamento);
    v.Cant = m(l.cant);
    bool condensar = false;
    const qint32 i = r.AgregarLinea(v, condensar);
    if (l.quitado) r.MarcarQuitado(i, {}, {}, {});
  }
}

}  // namespace

class DepartamentosRequeridosPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* d : {"CEL", "CAR", "FUN", "ACC"})
      sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('%1', 'Depto %1')")
              .arg(QLatin1String(d)));
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString();
  }
  void regla(const char* depto, const char* requerido, int cant = 1) {
    sql(QStringLiteral("INSERT INTO DepartamentosRestriccionVenta (idDepartamento, idDepartamentoRequerido, Cant) "
                       "VALUES ('%1', '%2', %3)")
            .arg(QLatin1String(depto), QLatin1String(requerido))
            .arg(cant));
  }
  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
  MensajesGuionados mensajes_;
};

// Without any rule the check passes at once, whatever the lines.
TEST_P(DepartamentosRequeridosPrueba, NoRuleMeansNothingToCheck) {
  clsRenglonFactura r;
  llenar(r, {{"CEL", "3"}});
  EXPECT_TRUE(DepartamentosRequeridos(db_).DepartamentoRequeridoOK(r));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(DepartamentosRequeridosPrueba, WhatTheLinesRequireAndWhatCountsTowardsIt) {
  struct Caso {
    const char* nombre;
    int cantRegla;
    std::initializer_list<Linea> lineas;
    bool pasa;
    const char* faltan;  // in the message when it does not pass
  };
  const Caso casos[] = {
      // The first line that brings a rule adds the rule's quantity as it is.
      {"one line of 3 needs one item", 1, {{"CEL", "3"}, {"CAR", "1"}}, true, ""},
      // Each later line adds the rule's quantity times its own.
      {"lines of 1 and 2 need three", 1, {{"CEL", "1"}, {"CEL", "2"}, {"CAR", "2"}}, false, "1"},
      {"lines of 1 and 2 with three items pass", 1, {{"CEL", "1"}, {"CEL", "2"}, {"CAR", "3"}}, true, ""},
      // The count is kept whole, halves to even at each step.
      {"two halves count as none", 1, {{"CEL", "1"}, {"CAR", "0.5"}, {"CAR", "0.5"}}, false, "1"},
      {"codes in another case count", 1, {{"CEL", "1"}, {"car", "1"}}, true, ""},
      // and bring their rules, on either engine.
      {"a code in another case requires", 1, {{"cel", "1"}}, false, "1"},
      {"a removed line neither requires", 1, {{"CEL", "1", true}, {"FUN", "1"}}, true, ""},
      {"nor counts", 1, {{"CEL", "1"}, {"CAR", "1", true}}, false, "1"},
      // A -1 rule needs at least one item, and its message shows -1 minus the count.
      {"at least one, none there", -1, {{"CEL", "5"}}, false, "-1"},
      {"at least one, one there", -1, {{"CEL", "5"}, {"CAR", "1"}}, true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QSqlQuery(db()).exec(QStringLiteral("DELETE FROM DepartamentosRestriccionVenta"));
    regla("CEL", "CAR", c.cantRegla);
    mensajes_.limpiar();
    mensajes_.responder(vb::Cancel);
    clsRenglonFactura r;
    llenar(r, c.lineas);
    EXPECT_EQ(DepartamentosRequeridos(db_).DepartamentoRequeridoOK(r), c.pasa);
    if (c.pasa) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto,
                QStringLiteral("Se requiere incluir %1 item(s) del departamento Depto CAR (CAR)\r\n\r\nHaga clic en "
                               "ACEPTAR si desea procesar esta venta de todos modos")
                    .arg(QLatin1String(c.faltan)));
      EXPECT_EQ(mensajes_.ultima().estilo, vb::OKCancel | vb::Exclamation | vb::DefaultButton2);
    }
  }
}

// Cancel on one unmet rule goes on to the next; OK there with right 438
// lets the sale pass. OK without the right does not.
TEST_P(DepartamentosRequeridosPrueba, AnUnmetRulePassesOnlyWithTheRight) {
  regla("CEL", "CAR");
  regla("CEL", "ACC");
  struct Caso {
    int primera;
    int segunda;
    bool conPermiso;
    bool pasa;
  };
  const Caso casos[] = {
      {vb::Cancel, vb::OK, true, true},
      {vb::Cancel, vb::Cancel, true, false},
      {vb::OK, vb::OK, false, false},
  };
  for (const Caso& c : casos) {
    seguridad_->concedidos.clear();
    if (c.conPermiso) seguridad_->concedidos.insert(438);
    mensajes_.limpiar();
    mensajes_.responder(c.primera).responder(c.segunda);
    clsRenglonFactura r;
    llenar(r, {{"CEL", "1"}});
    DepartamentosRequeridos d(db_);
    EXPECT_EQ(d.DepartamentoRequeridoOK(r), c.pasa);
    EXPECT_EQ(mensajes_.preguntas().size(), 2u);
    ASSERT_EQ(d.Requisitos().size(), 2u);
    EXPECT_EQ(d.Requisitos()[0].idDepartamento, "ACC");
    EXPECT_EQ(d.Requisitos()[1].idDepartamento, "CAR");
  }
}

// Collecting: codes match exactly, later lines multiply, a -1 rule stays -1.
TEST(DepartamentosRequeridosEnMemoria, LaterLinesMultiplyAndMinusOneStays) {
  clsDB sinBase;
  DepartamentosRequeridos d(sinBase);
  d.AcumularDepartamentoRequerido(QStringLiteral("A"), 2, QStringLiteral("a"), m("3"));
  d.AcumularDepartamentoRequerido(QStringLiteral("A"), 2, QStringLiteral("a"), m("3"));
  d.AcumularDepartamentoRequerido(QStringLiteral("a"), 1, QStringLiteral("otra"), m("1"));
  d.AcumularDepartamentoRequerido(QStringLiteral("B"), 1, QStringLiteral("b"), m("1"));
  d.AcumularDepartamentoRequerido(QStringLiteral("B"), -1, QStringLiteral("b"), m("4"));
  d.AcumularDepartamentoRequerido(QStringLiteral("B"), 1, QStringLiteral("b"), m("4"));
  ASSERT_EQ(d.Requisitos().size(), 3u);
  EXPECT_EQ(d.Requisitos()[0].Cant, m("8"));  // 2, then 2 x 3
  EXPECT_EQ(d.Requisitos()[1].idDepartamento, "a");  // codes are told apart by case here
  EXPECT_EQ(d.Requisitos()[2].Cant, m("-1"));
}

VELMORA_EN_CADA_MOTOR(DepartamentosRequeridosPrueba);

#pragma once
// A report service over a fresh database of the shipped scripts, on each
// engine, with the rights the test grants, the price-list question and the
// company record scripted, and every report run recorded instead of run.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "AplicacionReportesDePrueba.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "cifrado/clsEncriptor.h"
#include "engine/AlcanceCompania.h"
#include "engine/ComandosMenuReportes.h"
#include "engine/DeclaracionesReportes.h"
#include "engine/clsZelReportes.h"

// The program as the launcher and the menu commands see it.
class AplicacionLanzador : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;

  struct PedidoElemento {
    QString campoClave, llenado, titulo;
    bool obligar = false;
  };
  // The next answers of the element question: a code, or nothing (cancelled).
  std::deque<std::optional<QString>> elementos;
  std::vector<PedidoElemento> pedidos;
  QString nombreFiscal = QStringLiteral("COMERCIAL PRUEBA, C.A.");

  bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& llenado,
                               const QString& titulo, bool, const QString&, bool, bool obligar) override {
    pedidos.push_back({campoClave, llenado, titulo, obligar});
    if (elementos.empty() || !elementos.front()) {
      if (!elementos.empty()) elementos.pop_front();
      return false;
    }
    codigo = *elementos.front();
    elementos.pop_front();
    return true;
  }
  typeDatosCompania Compania() const override {
    typeDatosCompania c;
    c.idCompania = Compania_Codigo();
    c.Descripcion = nombreFiscal;
    return c;
  }
};

// One run as the commands asked for it.
struct CorridaGrabada {
  qint16 numero = 0;
  QString titulo;
  bool previsualizar = false;
  QStringList parametros;  // name=value of the codes
  std::shared_ptr<const AlcanceCompania> alcance;
  QString rechazo;  // why the report's declaration refuses the values; empty when it takes them
};

class PruebaLanzador : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    app_ = std::make_unique<AplicacionLanzador>(&db_);
    app_->Compania_().Codigo = QStringLiteral("C1");
    app_->Compania_().Sede = QStringLiteral("S2");
    reportes_ = std::make_unique<clsZelReportes>(std::make_shared<ConectorReportesDePrueba>(app_.get()));
  }
  void TearDown() override {
    reportes_.reset();
    app_.reset();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList filas(const QString& s) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r << q.value(0).toString();
    return r;
  }
  static QString lit(const QString& t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; }
  static QString cifrado(const QString& t) { return clsEncriptor().Encrypt(t); }

  // Companies and branches with enciphered names.
  void compania(const QString& codigo, const QString& nombre, bool activa = true) {
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, Direccion, idPais, idMoneda, Activo, "
                       "Personeria, RetieneIVAAProveedores) VALUES (%1, %2, %3, 'VE', 'VES', %4, 0, 0)")
            .arg(lit(codigo), lit(cifrado(nombre)), lit(cifrado(QStringLiteral("DIRECCION ") + codigo)),
                 activa ? QStringLiteral("1") : QStringLiteral("0")));
  }
  void sede(const QString& compania, const QString& codigo, const QString& nombre, bool fiscal = false,
            const QString& inventario = QStringLiteral("DEF")) {
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion, Direccion, "
                       "AplicaVelmoraWeb, DireccionEsFiscal) VALUES (%1, %2, %3, %4, %5, 0, %6)")
            .arg(lit(compania), lit(codigo), lit(inventario), lit(cifrado(nombre)),
                 lit(cifrado(QStringLiteral("CALLE ") + codigo)), fiscal ? QStringLiteral("1") : QStringLiteral("0")));
  }
  // Records the commands' runs instead of running them; each returns `exito`.
  void grabarCorridas(ComandosMenuReportes& c, bool exito = true) {
    c.CorrerReporte = [this, exito](qint16 n, const PeticionReporte& p, std::shared_ptr<const AlcanceCompania> a) {
      CorridaGrabada g{n, p.TituloR, p.Previsualizar, {}, std::move(a)};
      for (const QString& nombre : p.Parametros.Nombres())
        g.parametros << nombre + u'=' + p.Parametros.LeerCodigo(nombre);
      DeclaracionesReportes::De(n).Admite(p.Parametros, g.rechazo);
      corridas_.push_back(g);
      return exito;
    };
    c.AbrirOpcionesReportes = [this] { ventanas_ << QStringLiteral("opciones"); };
    c.AbrirConfiguracionEtiquetas = [this] { ventanas_ << QStringLiteral("etiquetas"); };
  }

  MensajesGuionados guion_;
  std::unique_ptr<AplicacionLanzador> app_;
  std::unique_ptr<clsZelReportes> reportes_;
  std::vector<CorridaGrabada> corridas_;
  QStringList ventanas_;
};

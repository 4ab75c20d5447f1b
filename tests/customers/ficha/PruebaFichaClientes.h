/*
 * Prepares the database, the services and the sample rows that the customer card's tests share.
 * SetUp lets the base class make the database, then lends the three service doubles to the
 * registry and makes this database the application's own; TearDown undoes this before the base
 * class finishes. The doubles are members of the fixture, so a test changes a right, the country
 * or the identity by assigning a field, and the next call sees it. The query helpers read and
 * write with plain SQL, without going through the card's store, so they check its work
 * independently.
 */
#pragma once
// The customer card's store and window on a fresh database of each engine
// made from the shipped scripts, for a Venezuelan company, a user who holds
// the rights given, a taxpayer identity that knows "V" and "J" ids, and an
// event log written in the caller's transaction.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "ServiciosSeguridad.h"
#include "ICajaTexto.h"
#include "IListaSeleccion.h"
#include "clsDB.h"
#include "nucleo/Core.h"

class SeguridadClientesPrueba : public ServiciosSeguridad {
 public:
  // The rights held by default. A test adds or removes codes here, and whatever is not in the set
  // is refused.
  QSet<qint32> permisos{20001, 20002};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    // The code alone decides: the texts and flags of the call are ignored and the output text is
    // left untouched.
    return permisos.contains(permiso);
  }
  // The row goes through the caller's database object, so that it commits
  // or rolls back with the caller's transaction.
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32, const QString& cadena,
                       qint32, clsDB* db, const QString&) override {
    // Without a database object there is no transaction to write in, so the event counts as not
    // recorded.
    if (!db) return false;
    const clsSQLSyntaxEngine& s = db->Sintaxis();
    // The date and texts are written through the engine's own syntax object, so one statement
    // serves each engine and quotes in a description do not break it. The record's code goes to
    // CodigoRegistroCadena, by which the tests look an event up.
    return db->EjecutarSQL(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                          "CodigoRegistroCadena) VALUES (") +
                               s.Fecha(QDateTime::currentDateTime(), true) + s.Sep() + QString::number(tipo) +
                               s.Sep() + s.Strg(corto) + s.Sep() + s.Strg(descripcion) + s.Sep() + s.Strg(cadena) +
                               QLatin1Char(')'),
                           nullptr, {.avisarError = false});
  }
};

class CompaniaClientesPrueba : public ServiciosCompania {
 public:
  QString pais = QStringLiteral("VE");
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("C1");
    d.idCompaniaSede = QStringLiteral("S1");
    d.idPais = pais;
    return d;
  }
};

// A small taxpayer identity: "V" or "J" and digits is a valid id, juridical
// for "J", taxpayer always; its code form is the id without separators.
class IdentidadPrueba : public IInfoFiscalCliente {
 public:
  // Recognises the code first, so EsValido and ValorCodigo afterwards answer for this same code.
  // "j-12345678-4" becomes J123456784, fills the box with J-123456784 and selects 1 in both lists;
  // an invalid code empties the box and selects 0. Either list may be null.
  void LlenarRif(ICajaTexto& caja, const QString& codigo, IListaSeleccion* tipo, IListaSeleccion* persona) override {
    ReconocerRif(codigo);
    if (persona) persona->Seleccionar(valido_ && codigo_.startsWith(u'J') ? 1 : 0);
    if (tipo) tipo->Seleccionar(valido_ ? 1 : 0);
    caja.PonerTexto(valido_ ? codigo_.left(1) + u'-' + codigo_.mid(1) : QString());
  }
  void ReconocerRif(const QString& valor) override {
    // Only outer blanks and hyphens are dropped, so a code with dots or inner blanks does not
    // match below.
    codigo_ = valor.trimmed().toUpper().remove(u'-');
    // Six to nine digits after the letter: J123456789 is valid, while V1 and V12345 are not.
    valido_ = QRegularExpression(QStringLiteral("^[VJ][0-9]{6,9}$")).match(codigo_).hasMatch();
  }
  bool EsValido() const override { return valido_; }
  // An invalid code yields an empty text, although codigo_ still holds what was typed.
  QString ValorCodigo() const override { return valido_ ? codigo_ : QString(); }
  QString NombreIdentificacionFiscal() const override { return QStringLiteral("RIF"); }
  QString TituloPersonaNatural() const override { return QStringLiteral("Natural"); }
  QString TituloPersonaJuridica() const override { return QStringLiteral("Jurídica"); }
  QString TituloContribuyente() const override { return QStringLiteral("Contribuyente"); }
  QString TituloNoContribuyente() const override { return QStringLiteral("No Contribuyente"); }

 private:
  QString codigo_;
  bool valido_ = false;
};

class IdentidadFiscalPrueba : public ServiciosIdentidadFiscal {
 public:
  bool conIdentidad = true;
  std::unique_ptr<IInfoFiscalCliente> Crear(const QString& pais) override {
    // The comparison is case-sensitive and the company above says "VE", so the caller has to pass
    // the country in lower case. Any other country, or conIdentidad set to false, gives null: a
    // company without a taxpayer identity.
    if (!conIdentidad || pais != QStringLiteral("ve")) return nullptr;
    return std::make_unique<IdentidadPrueba>();
  }
};

class PruebaFichaClientes : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base class only returns from its own SetUp, so it has to be
    // checked here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The services are passed by address and remain members of the fixture, so the registry must
    // let go of them before they are destroyed.
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosIdentidadFiscal>(&identidad_);
    Core::EstablecerAplicacion(&db_, nullptr);
    // One zone, one salesperson and one customer group, for the customers under test to refer to.
    sql(QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES ('ESTE', 'ZONA ESTE')"));
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion) VALUES ('ANA', 'ANA')"));
    sql(QStringLiteral("INSERT INTO GruposClientes (idGrupo, Descripcion) VALUES ('VIP', 'VIP')"));
  }
  // Also runs when SetUp returned early. The application lets go of the database and the services
  // are withdrawn in reverse order, all before the base class ends its part.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  // A document of another area that names a customer and keeps it in use.
  void crearDocumento(const QString& cliente) {
    // The foreign key has no ON DELETE clause, so the engine refuses to delete the customer named
    // here. That customer must already exist, and the table is created by the call, so it can be
    // made once per database.
    sql(QStringLiteral("CREATE TABLE DocumentosPrueba (id INT PRIMARY KEY, idCliente VARCHAR(20) NOT NULL, "
                       "FOREIGN KEY (idCliente) REFERENCES Clientes (idCliente))"));
    sql(QStringLiteral("INSERT INTO DocumentosPrueba (id, idCliente) VALUES (1, '") + cliente + QStringLiteral("')"));
  }
  // The flag is stored as 1 or 0 in the column Virtual; the trailing underscore is there because
  // virtual is a C++ keyword.
  void listaPrecios(const QString& id, bool virtual_) {
    sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('") + id +
        QStringLiteral("', 'LISTA', ") + (virtual_ ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char(')'));
  }

  // A failed statement reports its text and the engine's error. The assertion leaves this helper
  // alone, so the calling test is marked as failed but goes on.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and an empty result both give an invalid QVariant, which is also null and
  // converts to 0. A check for NULL or 0 therefore needs another check that the row exists.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  QVariant columna(const QString& campo, const QString& cliente) {
    return valor(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM Clientes WHERE idCliente = '") + cliente +
                 QLatin1Char('\''));
  }
  // The argument is whatever follows FROM: a table, with or without its WHERE.
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  // True when some message shown so far contains the text; case counts.
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  // The settings the card reads (the contract look-up's) stay the test's own.
  EntornoTemporal entorno_;
  SeguridadClientesPrueba seguridad_;
  CompaniaClientesPrueba compania_;
  IdentidadFiscalPrueba identidad_;
  MensajesGuionados mensajes_;
};

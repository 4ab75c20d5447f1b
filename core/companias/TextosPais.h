#pragma once
#include <QString>
#include <QStringList>

#include <memory>

class IInfoFiscalCliente;

// The words a company's country gives captions, documents, reports and
// messages, read from the country's tax identity (the one place that says
// them): the name of the tax id, the tax authority, the tax's
// abbreviation. Country codes in any case ("VE", "do"); an empty code is
// the current company's country.
class TextosPais {
 public:
  // The current company's country, as stored ("VE"...).
  static QString PaisCompania();
  // The country's tax identity; none while no identity is installed.
  static std::unique_ptr<IInfoFiscalCliente> Identidad(const QString& pais = {});

  // The tax id's short name: "RIF", "RNC", "RFC", "NIT", "RUC".
  static QString NombreIdentificacion(const QString& pais = {});
  // The tax id with its name, as a document prints the issuer's: "RNC:
  // 1-01-12345-6"; empty for an empty id.
  static QString IdentificacionConNombre(const QString& rif, const QString& pais = {});
  // The tax authority with its article ("el SENIAT", "la DGII"); without
  // an identity, "la administración tributaria".
  static QString EnteTributario(const QString& pais = {});
  // The tax authority's name alone ("SENIAT", "DGII"); empty without an
  // identity.
  static QString NombreEnteTributario(const QString& pais = {});
  // What the country calls a delivery note ("Nota de Entrega", "Orden de
  // Entrega", "Nota de Remisión"); "Nota de Entrega" without an identity.
  static QString TituloNotaEntrega(const QString& pais = {});

  // A supplier's person kinds as the country abbreviates them, natural
  // person first ("P. Natural", "P. Física"; "P. Jurídica", "P. Moral");
  // Venezuela's words without an identity.
  static QStringList PersoneriasAbreviadas(const QString& pais = {});
  // A supplier's domiciles, resident first: Venezuela's
  // "Domiciliado/Residente" pair, elsewhere "Residente", "No Residente".
  static QStringList Domicilios(const QString& pais = {});
  // The caption of a person's own id on the cards that keep one: "Cédula
  // Identidad", and Mexico's "CURP".
  static QString TituloIdentidadPersona(const QString& pais = {});
  // The longest personal id of the country, where it is longer than a
  // cédula (a CURP's 18 characters); 0 elsewhere.
  static int LargoIdentidadPersona(const QString& pais = {});
};

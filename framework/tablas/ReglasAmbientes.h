#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <optional>

class clsDB;
class clsSQLSyntaxEngine;

// What the ambients card stores of one ambient.
struct DatosAmbiente {
  QString Codigo;
  QString Descripcion;
  bool Activo = true;
  bool PermitirCortesia = false;
  qint32 Tipo = 0;
  // Empty: the ambient has its own touch panel.
  QString CopiarBotoneraDesde;
  // Empty: no default order area, no main variant.
  QString ComanderaBusqueda;
  QString VariantePrincipal;
  // The workstations the ambient is kept to; none leaves it open to all.
  QStringList Estaciones;
  bool AplicaServicio = false;
  bool SolicitarNombreCliente = false;
};

// The ambients of the restaurant: statements, the other-ambient rule and
// the workstation's default ambient.
class ReglasAmbientes {
 public:
  static constexpr qint32 kFicha = 71;

  // The entries of the type list; an ambient's type is its position.
  static QStringList TiposAmbiente();
  // The position a stored type stands for; anything that is no position of
  // the list (NULL, negative, too big) is the first one.
  static qint32 PosicionTipo(const QVariant& tipo);

  // The service charge stored for the box: 10 % as a fraction, or nothing.
  static QString LiteralServicio(const clsSQLSyntaxEngine& s, bool aplica);

  // The INSERT of a new ambient, or the UPDATE of an existing one.
  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosAmbiente& d, bool nuevo);
  // Rewrites the ambient's workstation rows. Runs inside the save's
  // transaction; the first failure stops it with the reason in error.
  static bool GuardarEstaciones(clsDB& db, const QString& codigo, const QStringList& estaciones, QString& error);

  // The ambients another one can copy its touch panel from (all but itself).
  static QString ConsultaOtrosAmbientes(const clsSQLSyntaxEngine& s, const QString& codigo);
  // Every workstation with the ambient's code beside those it is kept to.
  static QString ConsultaEstaciones(const clsSQLSyntaxEngine& s, const QString& codigo);

  enum class OtroAmbiente { Valido, IgualAlCodigo, SinBotoneraPropia };
  // Whether the ambient may show the touch panel of otro: not its own code,
  // and one that has a panel of its own. A query that fails counts as no
  // such ambient.
  static OtroAmbiente ComprobarOtroAmbiente(clsDB& db, const QString& codigo, const QString& otro);

  // The workstation's default ambient: whether it has one (no value when
  // the question failed), and the two writes. The database object shows
  // its errors.
  static std::optional<bool> TieneAmbientePredeterminado(clsDB& db, const QString& idEstacion);
  static bool QuitarAmbientePredeterminado(clsDB& db, const QString& idEstacion);
  static bool FijarAmbientePredeterminado(clsDB& db, const QString& idEstacion, const QString& codigo);
};

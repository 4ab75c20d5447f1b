#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

#include "CamposFichaClinica.h"

// A patient's clinical record as its window holds it: the free texts in the
// order of CamposFichaClinica::Textos, the two chosen lists' texts, the
// family answers (none when unknown), the patient's birth date (none when
// not recorded) and sex, and the chosen initial and final charts (0 for
// none). Which record rows existed when it was read tells a record never
// answered from one answered "No sabe".
struct FichaClinica {
  std::array<QString, CamposFichaClinica::kTextos> Textos;
  QString EstadoCivil;
  QString TipoUsuario;
  std::array<std::optional<bool>, CamposFichaClinica::kFamilia> Familia;
  std::optional<QDate> FechaNacimiento;
  // 0 female, 1 male.
  qint32 Sexo = 0;
  qint32 OdontogramaInicial = 0;
  qint32 OdontogramaFinal = 0;

  // Set by a load.
  bool ExistePaciente = false;
  std::array<bool, CamposFichaClinica::kTablas> ExisteFila{};
};

/*
 * Opens each test's own database, checking first for MariaDB where the parameter asks.
 */
#include "PruebaConMotor.h"

#include "ServidorMariaDB.h"

void PruebaConMotor::SetUp() {
  if (GetParam() == MotorPrueba::MariaDB) VELMORA_REQUIERE_MARIADB();
  base_ = std::make_unique<BaseDePruebas>(GetParam());
  ASSERT_TRUE(base_->abrir()) << base_->error().toStdString();
}

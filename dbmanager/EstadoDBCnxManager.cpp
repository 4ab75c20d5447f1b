/*
 * Gives each thread its own state object and builds the common-functions object inside it on
 * demand.
 */
#include "EstadoDBCnxManager.h"

#include "clsZelVuzazir.h"

EstadoDBCnxManager& EstadoDBCnxManager::actual() {
  thread_local EstadoDBCnxManager estado;
  return estado;
}

clsZelVuzazir& EstadoDBCnxManager::Vuzazir() {
  if (!vuzazir_) vuzazir_ = std::make_shared<clsZelVuzazir>();
  return *vuzazir_;
}
